// Coins and credits: the switch states, the jam checks, the coin and service
// events with their serial messages, and the coin counter pulses, written
// once for the per-frame step and the event routines.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/system/kr_game_globals.h"
#include "game/system/kr_serial.h"
#include "native/kr_helpers.h"

namespace kr::coins {

inline constexpr uint32_t CREDITS = 0x402264;
inline constexpr uint16_t MAX_CREDITS = 9;
inline constexpr uint32_t SWITCH_WORD = 0x402274, PREVIOUS_SWITCH_WORD = 0x402276;
inline constexpr uint32_t OUTPUTS = 0x402279;  // low byte of coin_outputs
inline constexpr uint8_t LOCKOUTS = 0x03;
inline constexpr uint32_t SWITCH_STATES = 0x40227A;  // a word per switch bit
inline constexpr uint32_t SERVICE_STATE = SWITCH_STATES + 2 * 4;
inline constexpr uint32_t COIN_SOUND_COUNT = 0x4022A0;
inline constexpr uint32_t COIN_MODE = 0x4022E5;

// Switch states, from the current and previous bits (active low).
inline constexpr uint16_t JUST_RELEASED = 0, HELD = 2;

// A coin slot: its switch, jam counter, credit group and counter.
struct slot {
  uint32_t state;         // switch_state word
  uint32_t jam;           // coin_jam byte
  uint32_t count;         // coin_count word
  uint32_t coinage;       // coins per group, credits per group
  uint32_t pulses;        // counter_pulses byte
  uint32_t jam_return;    // the coin routine's call of its jam check
  uint32_t queue_return;  // its call of the coin message
};
inline constexpr slot SLOT1{0x40227A, 0x402290, 0x402288, 0x40226C, 0x402294, 0x003666, 0x00367C};
inline constexpr slot SLOT2{0x40227C, 0x402291, 0x40228A, 0x402270, 0x402295, 0x00369E, 0x0036B4};

// A coin counter output: pulses on 3 frames, off 4, while pulses remain.
struct counter {
  uint32_t pulses, phase, timer;  // bytes
  uint8_t bit;                    // in the low byte of coin_outputs
};
inline constexpr counter COUNTER1{0x402294, 0x402298, 0x40229C, 0x10};
inline constexpr counter COUNTER2{0x402295, 0x402299, 0x40229D, 0x20};

// The state of one switch bit into dest (the routine at 0x003A36): 1 for a
// previous bit up, plus 2 for a current bit down. D3 = the bit.
inline void switch_state(q7mem_t *m, tvn_ctx_t *c, uint32_t dest) {
  uint32_t bit = 1u << (c->d[3] & 31);
  wr16(m, dest, uint16_t((c->d[1] & bit ? 1 : 0) + (c->d[0] & bit ? 0 : 2)));
}

// The decode at 0x0039D4: coin 1, coin 2 and the service coin, and in coin
// modes 1 and 2 the extra switches too; each state a call of the switch
// state routine.
inline void decode(q7mem_t *m, tvn_ctx_t *c) {
  struct bit_state {
    uint8_t bit;
    uint32_t ret;
  };
  constexpr bit_state ALWAYS[] = {{0, 0x0039EA}, {1, 0x0039F6}, {4, 0x003A02}};
  constexpr bit_state EXTRA[] = {{2, 0x003A1C}, {3, 0x003A28}, {5, 0x003A34}};
  auto state = [&](const bit_state &s) {
    c->d[3] = s.bit;
    push32(m, c, s.ret);
    switch_state(m, c, SWITCH_STATES + 2 * s.bit);
    c->a[7] += 4;
  };
  w(c->d[0]) = rd16(m, SWITCH_WORD);
  w(c->d[1]) = rd16(m, PREVIOUS_SWITCH_WORD);
  for (const bit_state &s : ALWAYS) state(s);
  b(c->d[3]) = uint8_t(rd8(m, COIN_MODE) - 1);
  if (uint8_t(c->d[3]) > 1) return;
  for (const bit_state &s : EXTRA) state(s);
}

// The jam check: a coin switch held counts up; its 30th held frame is the
// coin error path, where the native code gives up.
inline int jam_check(q7mem_t *m, const slot &s) {
  constexpr uint8_t JAM_FRAMES = 30;
  if (rd16(m, s.state) != HELD) {
    wr8(m, s.jam, 0);
    return 0;
  }
  uint8_t held = rd8(m, s.jam);
  wr8(m, s.jam, uint8_t(held + 1));
  return held == JAM_FRAMES - 1 ? -1 : 0;
}

// A coin or service message on the serial link, {header, 0xFF}: the 68k
// routine pushes each byte and calls the queue push.
inline void coin_message(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, uint8_t header, uint32_t header_return,
                         uint32_t end_return) {
  struct queued {
    uint8_t byte;
    uint32_t ret;
  };
  push32(m, c, ret);
  for (const queued &q : {queued{header, header_return}, queued{serial::END_OF_MESSAGE, end_return}}) {
    c->a[7] -= 2;  // a byte pushed: its word's high half
    wr8(m, c->a[7], q.byte);
    push32(m, c, q.ret);
    serial::push(m, c, q.byte);
    c->a[7] += 6;
  }
  c->a[7] += 4;
}

inline void add8(q7mem_t *m, uint32_t addr, int by) { wr8(m, addr, uint8_t(rd8(m, addr) + by)); }

// The coin switch of a slot, A2 = credits, A3 = its coin count, A4 = its
// coinage pair: a coin just released pulses the counter, queues a coin
// sound and the coin message, and completes a credit group when its count
// reaches the coinage. Without Events, as the per-frame step carries it, a
// coin gives up instead.
template <bool Events>
inline int coin_switch(q7mem_t *m, tvn_ctx_t *c, const slot &s) {
  push32(m, c, s.jam_return);
  KR_TRY(jam_check(m, s));
  c->a[7] += 4;
  if (rd16(m, s.state) != JUST_RELEASED) return 0;
  if constexpr (!Events) return -1;
  constexpr uint8_t COIN_HEADER = 0xE4;
  add8(m, s.pulses, 1);
  add8(m, COIN_SOUND_COUNT, 1);
  coin_message(m, c, s.queue_return, COIN_HEADER, 0x0B53E6, 0x0B53F0);
  wr16(m, c->a[3], uint16_t(rd16(m, c->a[3]) + 1));
  w(c->d[0]) = rd16(m, c->a[4]);
  if (rd16(m, c->a[3]) == uint16_t(c->d[0])) {
    wr16(m, c->a[3], 0);
    uint16_t credits = uint16_t(rd16(m, c->a[2]) + rd16(m, c->a[4] + 2));
    wr16(m, c->a[2], credits > MAX_CREDITS ? MAX_CREDITS : credits);
  }
  return 0;
}

// One frame of a counter's pulse, only while pulses remain.
inline void counter_pulse(q7mem_t *m, const counter &k) {
  constexpr uint8_t PHASE_FRAMES = 3;
  if (rd8(m, k.pulses) == 0) return;
  if (rd8(m, k.phase) == 0) {
    uint8_t t = rd8(m, k.timer);
    wr8(m, k.timer, uint8_t(t + 1));
    if (t != PHASE_FRAMES) {
      wr8(m, OUTPUTS, uint8_t(rd8(m, OUTPUTS) | k.bit));
      return;
    }
    wr8(m, k.phase, 1);
    wr8(m, k.timer, 0);
  }
  uint8_t t = rd8(m, k.timer);
  wr8(m, k.timer, uint8_t(t + 1));
  if (t == PHASE_FRAMES) {
    wr8(m, k.phase, 0);
    wr8(m, k.timer, 0);
    add8(m, k.pulses, -1);
  } else {
    wr8(m, OUTPUTS, uint8_t(rd8(m, OUTPUTS) & ~k.bit));
  }
}

}  // namespace kr::coins
