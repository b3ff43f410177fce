/* The coin and credit variables, as the twins of the coin routines and
   their case generators see them: plain defines for both (the twins take
   them through coins.inc), then the cases' helpers. */
#ifndef TVN_TWIN_COINS_H
#define TVN_TWIN_COINS_H

#include "tests/game/twins/serial.h"
#include "tests/game/twins/sound.h"

#define CREDITS 0x00402264 /* word, then three more counters */
#define COINAGE_1 0x0040226C /* words: coins per group, credits per group */
#define COINAGE_2 0x00402270
#define SWITCH_WORD 0x00402274
#define SWITCH_PREVIOUS 0x00402276
#define COIN_OUTPUT_WORD 0x00402278
#define COIN_OUTPUTS 0x00402279 /* its low byte: bits 0-1 lockouts, 4-5 counters */
#define SWITCH_STATE 0x0040227A /* word per switch bit */
#define COIN_STATE_1 0x0040227A
#define COIN_STATE_2 0x0040227C
#define SERVICE_STATE 0x00402282
#define SWITCH_STATES 7
#define COIN_COUNT_1 0x00402288
#define COIN_COUNT_2 0x0040228A
#define COIN_JAM 0x00402290 /* byte per slot */
#define COUNTER_PULSES 0x00402294 /* byte per counter */
#define COUNTER_PHASE 0x00402298
#define COUNTER_TIMER 0x0040229C
#define COIN_SOUND_COUNT 0x004022A0
#define COIN_SOUND_TIMER 0x004022A1
#define REGION_COIN_WORD 0x004022A4
#define COINAGE_TABLE_PTR 0x004022A6
#define OPTION_COINAGE 0x004022B6 /* four bytes */
#define COIN_MODE 0x004022E5

#define REGION_COIN_TABLE 0x00003408 /* ROM: word per region */
#define COINAGE_TABLES 0x0000348A /* ROM: long per coin mode */
#define STANDARD_COINAGE 0x0000349A
#define REGION_WORD 0x000FFFFE /* ROM */

#define JAM_FRAMES 30 /* a coin switch held this long is an error */
#define PULSE_PHASE_FRAMES 4

#ifndef __ASSEMBLER__

#include <cstdint>

namespace coin {

constexpr uint16_t RELEASED = 0, UP = 1, HELD = 2, PRESSED = 3;

// A switch state other than `not_this` (a state the native step gives up on).
inline uint16_t state_other_than(TwinRng &rng, uint16_t not_this) {
  uint16_t s = uint16_t(rng.below(3));
  return s >= not_this ? uint16_t(s + 1) : s;
}

// The jam byte of a slot whose state is `state`: below the error when held.
inline uint8_t jam(TwinRng &rng, uint16_t state) {
  if (state == HELD) return uint8_t(rng.one_in(4) ? rng.pick({0, 28, 30, 255}) : rng.below(JAM_FRAMES - 1));
  return uint8_t(rng.next());
}

inline void switch_words(TwinCase &c, TwinRng &rng) {
  c.ram16(SWITCH_WORD, uint16_t(rng.one_in(3) ? 0xFFFF ^ 1u << rng.below(16) : rng.next()));
  c.ram16(SWITCH_PREVIOUS, uint16_t(rng.one_in(3) ? 0xFFFF ^ 1u << rng.below(16) : rng.next()));
}

// Credits 0..9, most often near the top where they saturate.
inline uint16_t credits(TwinRng &rng) { return uint16_t(rng.one_in(2) ? 7 + rng.below(3) : rng.below(10)); }

// Coinage words as the initialisation makes them from option bytes.
inline void coinage(TwinCase &c, TwinRng &rng, uint32_t at) {
  c.ram16(at, uint16_t(rng.one_in(2) ? 1 + rng.below(4) : rng.below(256)));
  c.ram16(at + 2, uint16_t(rng.one_in(2) ? 1 + rng.below(4) : rng.below(256)));
}

// A coin slot's switch: a coin just released now and then, else any other
// state, the jam byte short of the coin error.
inline void slot(TwinCase &c, TwinRng &rng, uint32_t state_at, uint32_t jam_at, bool coin) {
  uint16_t state = coin ? RELEASED : state_other_than(rng, RELEASED);
  c.ram16(state_at, state);
  c.ram8(jam_at, jam(rng, state));
}

// The credit group one coin slot counts towards: A2 the credits, A3 the
// slot's count (up to its coinage, and past it now and then), A4 its
// coinage pair.
// Now and then the examples: 2 coins for 1 credit, the first coin and the
// second; 1 coin for 3 credits from 8 credits, stopping at 9.
inline void credit_group(TwinCase &c, TwinRng &rng, uint32_t count_at, uint32_t coinage_at) {
  struct Example {
    uint16_t credits, count, coins, per;
  };
  static constexpr Example EXAMPLES[] = {{3, 0, 2, 1}, {3, 1, 2, 1}, {8, 0, 1, 3}};
  c.a[2] = CREDITS;
  c.a[3] = count_at;
  c.a[4] = coinage_at;
  c.ram16(CREDITS, credits(rng));
  coinage(c, rng, coinage_at);
  c.ram16(count_at, uint16_t(rng.one_in(8) ? rng.next() : rng.below(4)));
  if (rng.one_in(6)) {
    Example e = rng.pick(EXAMPLES);
    c.ram16(CREDITS, e.credits);
    c.ram16(count_at, e.count);
    c.ram16(coinage_at, e.coins);
    c.ram16(coinage_at + 2, e.per);
  }
}

// Counters that pulses, sounds and the coin message touch.
inline void pending(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 2; i++) c.ram8(COUNTER_PULSES + i, uint8_t(rng.one_in(4) ? 255 : rng.below(4)));
  c.ram8(COIN_SOUND_COUNT, uint8_t(rng.one_in(4) ? 255 : rng.below(4)));
  serial::shadow(c, rng);
  serial::ring(c, rng, serial::waiting(rng));
}

// Previous and current switch words whose coin bits (0, 1 and the service
// coin 4, active low) show anything but a release: up, held, just pressed.
struct SwitchWords {
  uint16_t before, now;
};

inline SwitchWords unreleased_switches(TwinRng &rng) {
  static constexpr uint16_t EDGES[][2] = {{1, 1}, {0, 0}, {1, 0}};
  SwitchWords w{uint16_t(rng.next()), uint16_t(rng.next())};
  for (int bit : {0, 1, 4}) {
    const uint16_t *edge = EDGES[rng.below(3)];
    w.before = uint16_t((w.before & ~(1u << bit)) | edge[0] << bit);
    w.now = uint16_t((w.now & ~(1u << bit)) | edge[1] << bit);
  }
  return w;
}

// The coin state of a frame the per-frame step completes, the switch words
// aside: coins enabled or not, credit counters 0 to 9, held coin switches
// short of the coin error, a coin mode without the extra switches, the
// standard coinage table, a region coin word other than 2, no counter
// pulse pending.
inline void idle_step(TwinCase &c, TwinRng &rng) {
  c.ram8(GAME_FLAGS, uint8_t(rng.one_in(8) ? 0 : 1 + rng.below(255)));
  for (uint32_t i = 0; i < 4; i++) c.ram16(CREDITS + 2 * i, credits(rng));
  for (uint32_t i = 0; i < 2; i++) c.ram8(COIN_JAM + i, uint8_t(rng.below(JAM_FRAMES - 1)));
  uint8_t mode = uint8_t(rng.next());
  c.ram8(COIN_MODE, mode == 1 || mode == 2 ? 0 : mode);
  c.ram32(COINAGE_TABLE_PTR, STANDARD_COINAGE);
  c.ram16(REGION_COIN_WORD, uint16_t(rng.one_in(2) ? rng.pick({0, 1, 3}) : rng.next() | 4));
  c.ram16(COUNTER_PULSES, 0);
  c.ram8(COIN_OUTPUTS, uint8_t(rng.next()));
}

// The coin sound: none pending, or the timer at each step of its count
// (out of range now and then), the game started up or not, the sound
// board restarting or not, sound code 3 a voice start.
inline void coin_sound(TwinCase &c, TwinRng &rng) {
  c.ram8(COIN_SOUND_COUNT, uint8_t(rng.one_in(6) ? 0 : rng.one_in(4) ? rng.next() : 1 + rng.below(2)));
  c.ram8(COIN_SOUND_TIMER, uint8_t(rng.one_in(8) ? rng.next() : rng.one_in(3) ? 1 : rng.below(5)));
  c.ram8(STARTUP_DONE, uint8_t(rng.one_in(4) ? rng.below(0x80) : 0x80 | rng.next()));
  c.ram8(SOUND_RESTART, uint8_t(rng.one_in(4) ? 0x80 | rng.next() : rng.below(0x80)));
  sound::ring_index(c, rng);
  sound::play_path(c, rng, 3);
  sound::voice_entry(c, rng, 3);
}

}  // namespace coin

#endif
#endif
