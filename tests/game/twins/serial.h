/* The serial output link's ring, port copy and text buffer, as the twins of
   the link and their case generators see them: plain defines for both (the
   twins take them through serial.inc), then the cases' helpers. */
#ifndef TVN_TWIN_SERIAL_H
#define TVN_TWIN_SERIAL_H

#define SERIAL_QUEUE 0x004000FE
#define SERIAL_QUEUE_SIZE 128
#define SERIAL_SHADOW 0x0040017E /* bit 0 data line, bit 1 clock line */
#define SERIAL_WRITE 0x00400180 /* word: next free position */
#define SERIAL_READ 0x00400182 /* word: next position to send */
#define SERIAL_TEXT 0x00400184 /* the decimal formatter's output */
#define SERIAL_TEXT_SIZE 16
#define SERIAL_PORT 0x004A0013
#define SERIAL_SEND_FRAME 0x000B5160
#define SERIAL_ROM_WORD 0x000FFFFE /* ROM: the number the reset reports */

#ifndef __ASSEMBLER__

#include <cstdint>

#include "tests/game/twins/twin.h"

namespace serial {

// The line idle or mid-frame; the link never sets the port's other bits.
inline void shadow(TwinCase &c, TwinRng &rng) { c.ram8(SERIAL_SHADOW, uint8_t(rng.below(4))); }

// A ring of random bytes holding `waiting` of them from a random read index.
inline void ring(TwinCase &c, TwinRng &rng, uint32_t waiting) {
  for (uint32_t i = 0; i < SERIAL_QUEUE_SIZE; i++) c.ram8(SERIAL_QUEUE + i, uint8_t(rng.next()));
  uint32_t read = rng.one_in(4) ? rng.pick({0u, 126u, 127u}) : rng.below(SERIAL_QUEUE_SIZE);
  c.ram16(SERIAL_READ, uint16_t(read));
  c.ram16(SERIAL_WRITE, uint16_t((read + waiting) % SERIAL_QUEUE_SIZE));
}

// Bytes waiting: none, the ring full (127) or nearly, or any.
inline uint32_t waiting(TwinRng &rng) {
  switch (rng.below(4)) {
    case 0: return rng.pick({0u, 1u, 127u});
    case 1: return 120 + rng.below(8);
    default: return rng.below(SERIAL_QUEUE_SIZE);
  }
}

// Link state for a message: port copy, ring and a stale text buffer.
inline void link(TwinCase &c, TwinRng &rng) {
  shadow(c, rng);
  ring(c, rng, waiting(rng));
  for (uint32_t i = 0; i < SERIAL_TEXT_SIZE; i++) c.ram8(SERIAL_TEXT + i, uint8_t(rng.next()));
}

// A number word as the message routines take it: of one to five digits,
// negative (formatted by the overflow rule), or any.
inline uint16_t number(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 5, 9, 10, 99, 100, 999, 1000, 1234, 9999, 10000, 12345, 0x7FFF, 0x8000, 0xFFFF};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return uint16_t(rng.below(100));
    case 2: return uint16_t(rng.below(10000));
    default: return uint16_t(rng.next());
  }
}

// A message routine's arguments above the return address: t in the high
// byte of the first word, `bytes` raw bytes, then the number word. Now and
// then the worked example's t = 1 into an empty ring.
inline void message(TwinCase &c, TwinRng &rng, uint32_t bytes) {
  link(c, rng);
  bool example = rng.one_in(8);
  if (example) ring(c, rng, 0);
  c.ram16(c.sp + 4, uint16_t(example ? 0x0100 : rng.next()));
  for (uint32_t i = 0; i < bytes; i++) c.ram8(c.sp + 6 + i, uint8_t(rng.next()));
  c.ram16(c.sp + 6 + bytes, example ? rng.pick({uint16_t(5), uint16_t(1234)}) : number(rng));
}

}  // namespace serial

#endif
#endif
