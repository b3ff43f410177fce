// The 93C46 serial EEPROM (64 words of 16 bits) behind output port 0x4A0013,
// and eeprom.nv, the file that keeps its contents between runs.
#pragma once

#include <cstdint>

struct q7_machine_t;

// Bits of the pin byte written to 0x4A0013.
enum : uint8_t {
  EEPROM_PIN_CS = 0x10,
  EEPROM_PIN_CLK = 0x08,
  EEPROM_PIN_DI = 0x04,
};

struct eeprom93c46_t {
  uint16_t mem[64];
  uint8_t state;         // 0 idle, 1 selected, 2 command, 3 reading, 4 data, 5 done
  uint8_t pins;          // last pin byte, masked to 0x1C
  uint8_t write_enable;  // 1 after EWEN
  uint8_t command;       // 1 READ 2 WRITE 3 ERASE 4 EWDS 5 EWEN 6 WRAL 7 ERAL
  uint8_t address;
  int32_t bits;
  uint32_t cmd_shift;
  uint32_t data_shift;
  uint32_t busy_ns;  // write-cycle time left; 0 = ready
};

// Power-up: every word 0xFFFF, everything else 0.
void q7_eeprom_init(eeprom93c46_t *e);
// One write of the pin byte.
void q7_eeprom_write_pins(eeprom93c46_t *e, uint8_t pins);
// The data-out line, 0 or 1.
int tvn_eeprom_do(const eeprom93c46_t *e);
// Lets ns nanoseconds of write-cycle time pass; returns the time still busy.
uint32_t tvn_eeprom_advance(eeprom93c46_t *e, uint32_t ns);

// eeprom.nv: the 64 words, low byte first (128 bytes). Load returns -1 and
// leaves the chip as it was when the file is missing or short; a longer file
// is accepted. Save replaces the file whole or not at all; -1 on any failure.
int q7_eeprom_load(q7_machine_t *m, const char *path);
int q7_eeprom_save(const q7_machine_t *m, const char *path);
