// The serial output link: a ring of bytes in work RAM, the frame sender that
// clocks one byte out by hand on two bits of an output port, and the message
// builders' shared parts (the queue push, the decimal formatter and the
// packed-decimal pair sender), written once for every routine that queues
// or sends.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::serial {

inline constexpr uint32_t QUEUE = 0x4000FE;
inline constexpr uint32_t PORT_SHADOW = 0x40017E;
inline constexpr uint32_t WRITE_INDEX = 0x400180;
inline constexpr uint32_t READ_INDEX = 0x400182;
inline constexpr uint32_t TEXT_BUFFER = 0x400184;
inline constexpr uint32_t PORT = 0x4A0013;

inline constexpr uint16_t LAST_INDEX = 127;
inline constexpr uint8_t DATA_LINE = 0x01, CLOCK_LINE = 0x02;
inline constexpr unsigned FRAME_BITS = 10;
inline constexpr uint16_t STOP_BIT = 0x200;
inline constexpr uint8_t END_OF_MESSAGE = 0xFF;

// A byte on the wire: start bit 0, the byte least significant bit first,
// stop bit 1.
constexpr uint16_t frame_of(uint8_t byte) { return uint16_t(STOP_BIT | byte << 1); }

constexpr uint16_t next_index(uint16_t i) { return i == LAST_INDEX ? 0 : uint16_t(i + 1); }

// The routine at 0x0B5160: the low ten bits of frame, each as data line,
// clock low, clock high, the port written whole from its shadow every time.
inline void send_frame(q7mem_t *m, tvn_ctx_t *c, uint16_t frame) {
  c->a[0] = PORT_SHADOW;
  c->a[1] = PORT;
  c->d[0] = frame;
  auto set_shadow = [&](uint8_t v) {
    wr8(m, PORT_SHADOW, v);
    wr8(m, PORT, rd8(m, PORT_SHADOW));
  };
  for (unsigned bit = 0; bit < FRAME_BITS; bit++, c->d[0] >>= 1) {
    uint8_t s = rd8(m, PORT_SHADOW);
    set_shadow(c->d[0] & 1 ? uint8_t(s | DATA_LINE) : uint8_t(s & ~DATA_LINE));
    set_shadow(uint8_t(rd8(m, PORT_SHADOW) & ~CLOCK_LINE));
    set_shadow(uint8_t(rd8(m, PORT_SHADOW) | CLOCK_LINE));
  }
  c->d[1] = 0x0000FFFF;
}

// The queue push at 0x0B54F2: the byte is stored even when the ring is full,
// but the write index moves only when that leaves room. D0 = 1 when queued.
inline void push(q7mem_t *m, tvn_ctx_t *c, uint8_t byte) {
  c->a[0] = QUEUE;
  uint16_t at = rd16(m, WRITE_INDEX);
  wr8(m, QUEUE + sx16(at), byte);
  uint16_t next = next_index(at);
  if (next == rd16(m, READ_INDEX)) {
    c->d[0] = 0;
    return;
  }
  wr16(m, WRITE_INDEX, next);
  c->d[0] = 1;
}

// The decimal formatter: n right-aligned in width characters padded with
// pad, then a NUL. n splits into two groups of four digits by a 68k unsigned
// division by 10,000; from 655,360,000 up the division overflows and the
// groups are n's low and high words, whose first digit may pass 9.
inline void format_decimal(q7mem_t *m, uint32_t n, uint32_t buffer, uint8_t pad, unsigned width) {
  constexpr uint32_t DIVISOR = 10000;
  uint32_t upper = n & 0xFFFF, lower = n >> 16;
  if (n / DIVISOR <= 0xFFFF) upper = n / DIVISOR, lower = n % DIVISOR;
  uint8_t digits[8];
  for (unsigned g = 0; g < 2; g++) {
    uint32_t v = g == 0 ? upper : lower;
    digits[4 * g] = uint8_t(v / 1000);
    digits[4 * g + 1] = uint8_t(v % 1000 / 100);
    digits[4 * g + 2] = uint8_t(v % 100 / 10);
    digits[4 * g + 3] = uint8_t(v % 10);
  }
  unsigned first = 0;
  while (first < 7 && digits[first] == 0) first++;
  unsigned significant = 8 - first;
  for (unsigned k = significant; k < width; k++) wr8(m, buffer++, pad);
  for (unsigned k = first; k < 8; k++) wr8(m, buffer++, uint8_t(digits[k] | '0'));
  wr8(m, buffer, 0);
}

// The pair sender: n formatted into the text buffer as 2 x pairs characters
// padded with '0', then each of the first pairs pairs of characters queued
// as one packed byte. D1.b keeps the last pair's low digit.
inline void send_pairs(q7mem_t *m, tvn_ctx_t *c, uint32_t n, unsigned pairs) {
  format_decimal(m, n, TEXT_BUFFER, '0', 2 * pairs);
  for (unsigned k = 0; k < pairs; k++) {
    uint8_t high = rd8(m, TEXT_BUFFER + 2 * k);
    b(c->d[1]) = uint8_t(rd8(m, TEXT_BUFFER + 2 * k + 1) - '0');
    push(m, c, uint8_t(high << 4 | uint8_t(c->d[1])));
  }
}

// The message routines build a LINK frame: the caller's first argument, a
// byte, lies at A6 + 8, the next ones above it.
inline constexpr uint32_t FIRST_ARGUMENT = 8;

// A message: {header OR t, what body queues, 0xFF}, with t the caller's
// first argument; body gets the address of that argument.
template <typename Body>
inline int message(q7mem_t *m, tvn_ctx_t *c, uint8_t header, Body body) {
  link(m, c, 6, 0);
  const uint32_t args = c->a[6] + FIRST_ARGUMENT;
  push(m, c, uint8_t(header | rd8(m, args)));
  body(args);
  push(m, c, END_OF_MESSAGE);
  unlk(m, c, 6);
  return rts(c);
}

// The two packed pairs of the sign-extended word n after t: the 0xA0, 0xA8
// and 0xB0 messages.
inline int number_message(q7mem_t *m, tvn_ctx_t *c, uint8_t header) {
  return message(m, c, header, [&](uint32_t args) { send_pairs(m, c, sx16(rd16(m, args + 2)), 2); });
}

}  // namespace kr::serial
