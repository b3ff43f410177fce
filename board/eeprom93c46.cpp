/*
 * Emulates the serial chip as a state machine driven by pin writes: chip select opens or abandons
 * a command, and each rising clock shifts one bit in or out. Eight bits after the start bit select
 * the operation, and writes then collect sixteen data bits. Memory changes at once when a command
 * completes, while busy_ns only models the delay, so the caller has to advance time before the
 * next start bit is accepted. Load and save touch the words alone, not the protocol state.
 */
#include "board/eeprom93c46.h"

#include <cstdio>
#include <cstring>

#include "board/q7.h"
#include "board/replace_file.h"

namespace {

enum : uint8_t { IDLE, SELECTED, COMMAND, READING, DATA, DONE };
enum : uint8_t { READ = 1, WRITE, ERASE, EWDS, EWEN, WRAL, ERAL };

// Indexed by the top two command bits; the 0 entry sends decode to special, which is indexed by
// address bits 5-4.
constexpr uint8_t commands[4] = {0, WRITE, READ, ERASE};
constexpr uint8_t special[4] = {EWDS, WRAL, ERAL, EWEN};

constexpr uint32_t WRITE_NS = 1'750'000;
constexpr uint32_t ERASE_NS = 1'000'000;
constexpr uint32_t ALL_NS = 8'000'000;

constexpr int FILE_BYTES = 128;

// Splits the eight shifted bits into opcode and address: 0x85 is READ of word 5, while 0x30 has
// opcode 0 and address bits 5-4 equal to 3, so it is EWEN.
void decode(eeprom93c46_t *e) {
  e->address = e->cmd_shift & 0x3F;
  e->command = commands[(e->cmd_shift >> 6) & 3];
  if (e->command == 0) {
    e->command = special[(e->address >> 4) & 3];
    e->address = 0;
  }
  e->bits = 0;
  switch (e->command) {
    case READ:
      // Zero here holds data-out low until the next rising clock loads the word.
      e->data_shift = 0;
      e->state = READING;
      break;
    case WRITE:
    case WRAL:
      e->data_shift = 0;
      e->state = DATA;
      break;
    case ERASE:
      if (!e->write_enable) {
        e->state = IDLE;
        break;
      }
      e->mem[e->address] = 0xFFFF;
      e->busy_ns = ERASE_NS;
      e->state = DONE;
      break;
    case ERAL:
      if (!e->write_enable) {
        e->state = IDLE;
        break;
      }
      for (uint16_t &w : e->mem) w = 0xFFFF;
      e->busy_ns = ALL_NS;
      e->state = DONE;
      break;
    case EWEN:
    case EWDS:
      e->write_enable = e->command == EWEN;
      e->state = IDLE;
      break;
  }
}

// The write-enable check comes only after all 16 data bits, so a protected write still consumes
// its data but changes nothing and starts no busy time.
void finish_data(eeprom93c46_t *e) {
  if (!e->write_enable) {
    e->state = IDLE;
    return;
  }
  uint16_t w = e->data_shift & 0xFFFF;
  if (e->command == WRITE) {
    e->mem[e->address] = w;
    e->busy_ns = WRITE_NS;
  } else {
    for (uint16_t &x : e->mem) x &= w;  // WRAL can only clear bits
    e->busy_ns = ALL_NS;
  }
  e->state = DONE;
}

void clock_edge(eeprom93c46_t *e, uint32_t d) {
  switch (e->state) {
    case SELECTED:
      // Leading zeros are skipped until a 1 arrives, and a start bit sent during a write cycle is
      // ignored.
      if (d && e->busy_ns == 0) {
        e->bits = 0;
        e->cmd_shift = 0;
        e->state = COMMAND;
      }
      break;
    case COMMAND:
      e->cmd_shift = e->cmd_shift << 1 | d;
      if (++e->bits == 8) decode(e);
      break;
    case READING:
      // The low half starts as ones, so after the word's 16 bits the line
      // reads 1 rather than the zeros a plain shift would bring up.
      e->data_shift =
          e->bits == 0 ? uint32_t(e->mem[e->address]) << 16 | 0xFFFF : e->data_shift << 1 | 1;
      e->bits++;
      break;
    case DATA:
      e->data_shift = e->data_shift << 1 | d;
      if (++e->bits == 16) finish_data(e);
      break;
    default:
      break;
  }
}

}  // namespace

void q7_eeprom_init(eeprom93c46_t *e) {
  std::memset(e, 0, sizeof *e);
  for (uint16_t &w : e->mem) w = 0xFFFF;
}

void q7_eeprom_write_pins(eeprom93c46_t *e, uint8_t v) {
  uint8_t changed = e->pins ^ v;
  e->pins = v & (EEPROM_PIN_CS | EEPROM_PIN_CLK | EEPROM_PIN_DI);
  // A select change wins over a clock edge in the same write. Dropping select discards a partial
  // command but leaves busy_ns running.
  if (changed & EEPROM_PIN_CS) {
    e->state = (v & EEPROM_PIN_CS) ? SELECTED : IDLE;
    return;
  }
  if ((changed & EEPROM_PIN_CLK) && (v & EEPROM_PIN_CLK)) clock_edge(e, (v & EEPROM_PIN_DI) ? 1 : 0);
}

int tvn_eeprom_do(const eeprom93c46_t *e) {
  // After reselecting, data-out serves as the ready flag: 0 while busy, 1 when done.
  if (e->state == SELECTED) return e->busy_ns == 0;
  if (e->state == READING) return e->data_shift >> 31;
  return 1;
}

uint32_t tvn_eeprom_advance(eeprom93c46_t *e, uint32_t ns) {
  // Clamped at zero, since the unsigned subtraction would otherwise wrap to a huge busy time.
  e->busy_ns = ns > e->busy_ns ? 0 : e->busy_ns - ns;
  return e->busy_ns;
}

int q7_eeprom_load(q7_machine_t *m, const char *path) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return -1;
  uint8_t b[FILE_BYTES];
  size_t got = std::fread(b, 1, sizeof b, f);
  std::fclose(f);
  if (got < sizeof b) return -1;
  for (int i = 0; i < 64; i++) m->eeprom.mem[i] = uint16_t(b[2 * i] | b[2 * i + 1] << 8);
  return 0;
}

// Written to a temporary file beside the target and renamed over it, so a
// full disk or a crash mid-write leaves the old file intact.
int q7_eeprom_save(const q7_machine_t *m, const char *path) {
  uint8_t b[FILE_BYTES];
  for (int i = 0; i < 64; i++) {
    b[2 * i] = m->eeprom.mem[i] & 0xFF;
    b[2 * i + 1] = m->eeprom.mem[i] >> 8;
  }
  return tvn_replace_file(path, b, sizeof b) ? 0 : -1;
}
