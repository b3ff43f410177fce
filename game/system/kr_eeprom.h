// The settings EEPROM driven by hand, written once: the pin byte kept in a
// shadow and written whole to the port, one clock per bit with the data-out
// line sampled while the clock is high, and the commands built from bits.
// Native code takes no emulated time, so every port access lets 1000 ns of
// the chip's busy time pass, as the 68k code's own run time would.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::eeprom {

inline constexpr uint32_t PORT = 0x4A0013;
inline constexpr uint32_t DATA_OUT = 0x4A0001;  // bit 0
inline constexpr uint32_t WATCHDOG = 0x4A0000;
inline constexpr uint32_t SHADOW = 0x4022AA;  // eeprom_port_shadow
inline constexpr uint32_t BUSY_AFTER_WAIT = 0x4022AB;

inline constexpr uint8_t PIN_DI = 0x04, PIN_CLK = 0x08, PIN_CS = 0x10;
inline constexpr uint32_t ACCESS_NS = 1000;

inline void advance(q7mem_t *m) {
  if (m->slot[6]) q7_eeprom_advance(m->slot[6], ACCESS_NS);
}

// The shadow with `set` or'ed in and `clear` taken out, then written out.
inline void pins(q7mem_t *m, uint8_t set, uint8_t clear) {
  uint8_t v = uint8_t((rd8(m, SHADOW) | set) & ~clear);
  wr8(m, SHADOW, v);
  advance(m);
  wr8(m, PORT, v);
}

inline void select(q7mem_t *m) { pins(m, PIN_CS, 0); }
inline void deselect(q7mem_t *m) { pins(m, 0, PIN_CS); }

// The delay between clock edges: it saves D0 and feeds the watchdog; the
// first keeps the count it ran down, the second gives D0 back.
inline void delay(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, bool keep_d0) {
  push32(m, c, ret);
  push32(m, c, c->d[0]);
  wr16(m, WATCHDOG, 0);
  w(c->d[0]) = 0xFFFF;
  if (keep_d0)
    c->a[7] += 4;
  else
    c->d[0] = pop32(m, c);
  rts(c);
}

// The bit routine at 0x0042D6, its return address on the stack: sends D0.w
// (non-zero: 1) with one clock and returns the data-out bit in D0.
inline void sKr_0042D6(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[1]);
  uint8_t di = uint16_t(c->d[0]) ? PIN_DI : 0;
  pins(m, di, PIN_DI & ~di);
  pins(m, PIN_CLK, 0);
  delay(m, c, 0x00430E, true);
  c->d[0] = 0;
  advance(m);
  if (rd8(m, DATA_OUT) & 1) c->d[0] = 1;
  pins(m, 0, PIN_CLK);
  delay(m, c, 0x00432C, false);
  c->d[1] = pop32(m, c);
  rts(c);
}

// A call of the bit routine from the 68k address ret.
inline uint32_t clock_bit(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  sKr_0042D6(m, c);
  return c->d[0];
}

// `count` bits of `bits` from bit 15 down, each sent from the 68k address ret.
inline void send_bits(q7mem_t *m, tvn_ctx_t *c, uint16_t bits, int count, uint32_t ret) {
  for (int i = 0; i < count; i++) {
    w(c->d[0]) = uint16_t(bits << i & 0x8000);
    clock_bit(m, c, ret);
  }
}

// Four bits, a leading 0, the start bit and a two-bit opcode, from bit 3
// down: each from its own call, the 68k addresses ret, ret + 6 ...
inline constexpr uint8_t READ = 0b0110, WRITE = 0b0101;

inline void send_opcode(q7mem_t *m, tvn_ctx_t *c, uint8_t bits, uint32_t ret) {
  for (int i = 0; i < 4; i++) {
    w(c->d[0]) = uint16_t(bits >> (3 - i) & 1);
    clock_bit(m, c, ret + 6 * uint32_t(i));
  }
}

// The six address bits from the top of D7.w, rotated in one at a time.
inline void send_address(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  for (int i = 0; i < 6; i++) {
    w(c->d[7]) = uint16_t(rol<16>(c, c->d[7], 1));
    w(c->d[0]) = uint16_t(c->d[7] & 1);
    clock_bit(m, c, ret);
  }
}

// ---- Saving what the word routines use ------------------------------------------

// SR pushed and interrupts masked for the whole command, then the registers
// in `order` pushed one by one; restore() takes them back the other way.
template <int... Order>
inline void save(q7mem_t *m, tvn_ctx_t *c) {
  push16(m, c, c->sr);
  c->sr |= 0x0700;
  (push32(m, c, reg(c, Order)), ...);
}

template <int... Order>
inline int restore(q7mem_t *m, tvn_ctx_t *c) {
  constexpr int order[] = {Order...};
  for (int i = int(sizeof...(Order)) - 1; i >= 0; i--) reg(c, order[i]) = pop32(m, c);
  c->sr = pop16(m, c);
  return rts(c);
}

// ---- The wait after a write or erase (the routine at 0x00426A) ---------------------

inline constexpr uint16_t WAIT_CLOCKS = 3751;

// A fixed run of clocks with one sample at its end: a chip still busy then
// leaves 0xFF in BUSY_AFTER_WAIT, and nothing retries the command.
inline int wait_ready(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[1]);
  push32(m, c, c->d[0]);
  wr8(m, BUSY_AFTER_WAIT, 0);
  deselect(m);
  clock_bit(m, c, 0x004286);
  clock_bit(m, c, 0x00428C);
  select(m);
  w(c->d[1]) = WAIT_CLOCKS - 1;
  do {
    c->d[0] = 0;
    clock_bit(m, c, 0x0042A4);
    w(c->d[1]) = uint16_t(c->d[1] - 1);
  } while (uint16_t(c->d[1]) != 0xFFFF);
  if (clock_bit(m, c, 0x0042AE) == 0) wr8(m, BUSY_AFTER_WAIT, 0xFF);
  clock_bit(m, c, 0x0042BC);
  deselect(m);
  clock_bit(m, c, 0x0042D0);
  c->d[0] = pop32(m, c);
  c->d[1] = pop32(m, c);
  return rts(c);
}

// ---- Erase and the write enable ---------------------------------------------------

// Eleven-bit commands sent from bit 15 down: a leading 0, the start bit,
// the opcode and the address or its stand-in, then a trailing 0.
inline constexpr int COMMAND_BITS = 11;
inline constexpr uint16_t ERASE = 0x7000;  // address << 6 below it
inline constexpr uint16_t EWEN = 0x4C00, EWDS = 0x4000;

// EWEN or EWDS, with the chip deselected and clocked once afterwards.
inline int write_enable(q7mem_t *m, tvn_ctx_t *c, uint16_t command) {
  save<7, 1, 0>(m, c);
  select(m);
  send_bits(m, c, command, COMMAND_BITS, 0x00413E);
  deselect(m);
  c->d[0] = 0;
  clock_bit(m, c, 0x004156);
  return restore<7, 1, 0>(m, c);
}

// ---- The settings image in work RAM ------------------------------------------------

inline constexpr uint32_t IMAGE = 0x4022C2;  // eeprom_image, words 0..15
inline constexpr uint32_t IMAGE_WORDS = 16;
inline constexpr uint32_t DEFAULT_IMAGE = 0x003C28;  // ROM
inline constexpr uint32_t REGION_BYTE = 0x0FFFFF;    // ROM
inline constexpr uint32_t REGION_WORD = 0x0FFFFE;    // ROM

// The reader of one word (address D0.w) into D0.w, from the 68k address
// ret; the registers it uses come back as they were.
inline void read_word(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  push16(m, c, c->sr);
  push32(m, c, c->d[7]);
  c->sr |= 0x0700;
  push32(m, c, c->d[1]);
  w(c->d[7]) = uint16_t(c->d[0] << 10);
  select(m);
  send_opcode(m, c, READ, 0x0041A2);
  send_address(m, c, 0x0041C2);
  w(c->d[1]) = 0xFFFF;
  uint16_t word = 0;
  for (int i = 0; i < 16; i++) {
    c->d[0] = 0;
    word = uint16_t(word << 1 | clock_bit(m, c, 0x0041D2));
  }
  c->d[0] = 0;
  clock_bit(m, c, 0x0041E2);
  deselect(m);
  clock_bit(m, c, 0x0041F6);
  w(c->d[0]) = word;
  c->d[1] = pop32(m, c);
  c->d[7] = pop32(m, c);
  c->sr = pop16(m, c);
  rts(c);
}

}  // namespace kr::eeprom
