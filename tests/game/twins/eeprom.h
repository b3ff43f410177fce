/* The serial EEPROM's port bits, the settings image and the option bytes, as
   the twins of the EEPROM routines and their case generators see them: plain
   defines for both (the twins take them through eeprom.inc), then the cases'
   helpers. */
#ifndef TVN_TWIN_EEPROM_H
#define TVN_TWIN_EEPROM_H

#define EEPROM_SHADOW 0x004022AA /* the port byte as last written */
#define EEPROM_BUSY 0x004022AB   /* 0xFF: still busy after a write or erase */
#define EEPROM_PORT 0x004A0013
#define EEPROM_DATA_IN 0x004A0001 /* bit 0: the chip's data-out line */
#define EEPROM_WATCHDOG 0x004A0000
#define EEPROM_IMAGE 0x004022C2 /* the 16 words as read */
#define EEPROM_IMAGE_END 0x004022E2
#define EEPROM_SETTINGS 0x004022CC /* image word 5 */
#define EEPROM_WAIT 0x0000426A
#define EEPROM_WAIT_CLOCKS 3750 /* the fixed wait's loop count, less one */

#define OPTION_BYTES 0x004022AE /* through 0x4022C1 */
#define OPTION_BYTES_SIZE 20

/* Port bits. */
#define EEPROM_DI_BIT 2
#define EEPROM_CLK_BIT 3
#define EEPROM_CS_BIT 4

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace eeprom {

// Port shadow and busy byte as any earlier command may have left them: the
// routines keep the bits they do not drive.
inline void port_state(TwinCase &c, TwinRng &rng) {
  c.ram8(EEPROM_SHADOW, uint8_t(rng.next()));
  c.ram8(EEPROM_BUSY, rng.one_in(2) ? 0xFF : uint8_t(rng.next()));
}

// Any condition codes and interrupt mask: the word routines mask interrupts
// and give SR back as they found it.
inline void any_sr(TwinCase &c, TwinRng &rng) { c.sr = uint16_t(rng.next() & 0x071F); }

// A word address 0..63 in D0.w, the ends first; the upper word is junk the
// routines must not care about.
inline uint32_t word_address(TwinRng &rng, int i) {
  uint32_t a = i == 0 ? 0 : i == 1 ? 63 : rng.below(64);
  return (rng.next() & 0xFFFF0000u) | a;
}

}  // namespace eeprom

#endif
#endif
