// Cases of the climbing carrier enemy, its volley and its target pickers:
// the record in the enemy pool, who plays and where the players are, the
// difficulty and the random state.
#pragma once

#include "tests/game/twins/carrier_enemy.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/pools.h"

namespace carrier_enemy_cases {

// A record of the enemy pool for the object, in a4.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  c.a[4] = at;
  return at;
}

// Who plays: nobody, either or both, with random upper bits.
inline void in_play(TwinCase &c, TwinRng &rng) {
  c.ram8(CE_IN_PLAY, uint8_t((rng.next() & 0xFC) | rng.below(4)));
}

// The players' x around \p x, both signs, within the distance routine's
// near range; player 2 now and then as far off as player 1 on the other
// side, or at the same place (a tie).
inline void players_x(TwinCase &c, TwinRng &rng, int32_t x) {
  direction_tables(c, rng, {0xB804});
  int32_t d1 = rng.range(-0x1800, 0x1800) * 256 + int32_t(rng.below(256));
  int32_t d2 = rng.range(-0x1800, 0x1800) * 256 + int32_t(rng.below(256));
  switch (rng.below(5)) {
    case 0: d2 = -d1; break;
    case 1: d2 = d1; break;
    default: break;
  }
  c.ram32(CE_PLAYER_1 + CE_PLAYER_X, uint32_t(x + d1));
  c.ram32(CE_PLAYER_2 + CE_PLAYER_X, uint32_t(x + d2));
  for (uint32_t p : {CE_PLAYER_1, CE_PLAYER_2}) c.ram32(p + CE_PLAYER_X + 4, rng.next());
}

}  // namespace carrier_enemy_cases

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/effects.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/probe.h"

namespace carrier_enemy_cases {

// What a frame of the carrier may take off its hit points. The climb and
// the start's first frame never destroy it (that is the interpreter's),
// nor do lasers in the open phase; shots may there.
enum class Harm { none, small, any_shots };

// The shots' table and the players' bodies around the carrier's box, each
// shot's damage small enough for \p harm.
inline void shots(TwinCase &c, TwinRng &rng, uint32_t at, int32_t x, int32_t y, Harm harm) {
  const int32_t w = 4096;
  bullet_cases::Box box = {{x - w, x + w, y - w, y + w}};
  hitbox_cases::table(c, rng, box);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++) {
    uint16_t d = harm == Harm::any_shots ? uint16_t(rng.below(4) << 14 | rng.below(0x80))
                                         : uint16_t(rng.below(4) << 14 | rng.below(2));
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, d);
  }
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  c.ram32(at + CE_HALF_W, uint32_t(w));
  c.ram32(at + CE_HALF_H, uint32_t(w));
}

// The lasers locked on the carrier and their strikes: at most two locked
// lasers a player when \p few (never more than 64 off), else any.
inline void lasers(TwinCase &c, TwinRng &rng, uint32_t at, bool few) {
  lasers_cases::strikes(c, rng);
  if (few) {
    static constexpr uint8_t FEW[] = {0x00, 0x01, 0x80, 0x11, 0xC0, 0x06};
    c.ram8(at + LOCK_AREA, rng.pick(FEW));
    c.ram8(at + LOCK_AREA + LOCK_MASK_2, rng.pick(FEW));
  }
}

// The tables of the start and the state: the phase table (\p open_at lists
// the open phase at that index, the others any of the two phases), the
// launch intervals and speeds by difficulty, the hatch animation's script
// and draw routine.
inline void tables(TwinCase &c, TwinRng &rng, int open_at) {
  for (int k = 0; k < 3; k++)
    c.rom32(CE_PHASES + 4 * uint32_t(k), k == open_at || rng.one_in(2) ? CE_OPEN : CE_CLIMB);
  uint16_t level = uint16_t(rng.below(16));
  c.ram16(CE_DIFFICULTY, level);
  for (uint32_t i = 0; i < 16; i++) {
    c.rom8(CE_INTERVALS + i, uint8_t(rng.one_in(4) ? rng.next() : rng.below(40)));
    c.rom32(CE_SPEEDS + 4 * i, uint32_t(-rng.range(0, 0x600)));
  }
  uint32_t script = 0x0F0000 + 2 * rng.below(0x400);
  c.rom32(CE_SCRIPTS + 12, script);
  c.rom32(script, 0x000C0000 | (rng.next() & 0xFFFE));
  c.rom16(script + 4, uint16_t(rng.below(5)));
  c.rom32(CE_DRAW_ROUTINES + 24, 0x00029BD8);
}

// The depth list, flat list G and the camera near 0, where the box test's
// extents lie.
inline int32_t lists(TwinCase &c, TwinRng &rng) {
  depth_list::list(c, rng);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  int32_t camera = rng.range(-0x4000, 0x4000);
  c.ram32(CE_CAMERA_X, uint32_t(camera));
  return camera;
}

// A depth for the climb: at the players' plane, on either side of 0x10000
// (the ground probe's edge), deep, or in front.
inline int32_t depth(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {0, 0x10000, 0x10001, 0xFFFF, -0x3A00, -0x4000};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.range(-0x8000, 0);
    default: return rng.range(0, 0x60000);
  }
}

// A flash word: running out, at 0 and 1, counting, or long gone.
inline uint16_t flash(TwinRng &rng) {
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0x8000, 0, 1, 2};
  return rng.pick(FLASHES);
}

// The carrier's start: its depth and x against the box it will get, the
// spawn variant, the world of its first frame (climb or open phase).
inline void start(TwinCase &c, TwinRng &rng) {
  uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(4);
  c.a[4] = at;
  for (uint32_t f = 0; f < 384; f += 4) c.ram32(at + f, rng.next());
  c.ram16(at, uint16_t(1 + rng.below(0xFFFF)));
  int32_t z = depth(rng);
  c.ram32(at + CE_POS_Z, uint32_t(z));
  int16_t d = int16_t(uint16_t((z >> 8) + 256));
  int32_t ex = ((d * 184) & ~0xFF) + 4096;
  static constexpr int32_t OFF[] = {0, 1, -1};
  int32_t x = rng.one_in(3) ? (rng.one_in(2) ? ex : -ex) + rng.pick(OFF) : rng.range(-ex - 0x800, ex + 0x800);
  c.ram32(at + CE_POS_X, uint32_t(x));
  bool variant = rng.one_in(3);
  c.ram8(at + CE_SPAWN_VARIANT, variant ? uint8_t(rng.next() | 1) : 0);
  tables(c, rng, -1);
  int32_t camera = lists(c, rng);
  (void)camera;
  int32_t y = (((d * 5) >> 3) + 24) << 8;
  shots(c, rng, at, x, y, Harm::small);
  locks_cases::test(c, rng, at + LOCK_AREA, true);
  lasers(c, rng, at, true);
  probe::probe_case(c, rng, 3);
  depth_list::zoom_bytes(c, rng, d);
  // The open phase's launch runs only from sub-phase 1, which the start
  // clears: the spawner is never reached.
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace carrier_enemy_cases

namespace carrier_enemy_cases {

// A frame of the open phase: each sub-phase at and beside the frames that
// end it, y on both sides of where the opening starts, the launch's world,
// shots that destroy it now and then (the award, the tally and the
// explosion), and screen points on and beside the edges it is freed past.
inline void open_phase(TwinCase &c, TwinRng &rng) {
  bool kill = rng.one_in(4);
  uint32_t at;
  if (kill) {
    effects::explosion(c, rng, {10, 12}, 0x3BA8B);
    at = c.a[4];
  } else {
    at = ENEMY_FIRST + ENEMY_SIZE * rng.below(4);
    c.a[4] = at;
  }
  awards_cases::scores(c, rng);
  // The explosion's sound is never due: the restart flag holds it off
  // whatever the game flags the award reads.
  c.ram8(SOUND_RESTART, uint8_t(0x80 | rng.next()));
  static constexpr uint16_t TALLIES[] = {0, 0xFFFE, 0xFFFF, 0x7FFE};
  c.ram16(CE_KILL_TALLY, rng.one_in(3) ? rng.pick(TALLIES) : uint16_t(rng.next()));
  c.ram16(at, uint16_t(1 + rng.below(0xFFFF)));
  int index = int(rng.below(3));
  c.ram16(at + CE_PHASE, uint16_t(index));
  tables(c, rng, index);
  // Launches.
  pools::allocation(c, rng, pools::ENEMY_TAIL, CE_CHILD_TYPE);
  c.ram16(at, uint16_t(1 + rng.below(0xFFFF)));
  c.ram8(at + CE_COUNTDOWN, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram8(at + CE_INTERVAL, uint8_t(rng.next()));
  c.ram8(at + CE_LAST_DIRECTION, uint8_t(rng.next()));
  c.ram16(at + 2, uint16_t(rng.next()));
  c.ram32(CE_RNG, rng.next());
  // The sub-phase and its counters.
  uint16_t sub = uint16_t(rng.below(4));
  c.ram16(at + CE_SUBPHASE, sub);
  static constexpr uint16_t OPENINGS[] = {0, 96, 480, 576, 48, 288, 0x1F0};
  c.ram16(at + CE_OPENING, rng.one_in(2) ? rng.pick(OPENINGS) : uint16_t(48 * rng.below(12)));
  static constexpr uint16_t LAUNCHED[] = {0, 48, 49, 50, 0xFFFF};
  c.ram16(at + CE_LAUNCHED, rng.one_in(2) ? rng.pick(LAUNCHED) : uint16_t(rng.below(50)));
  // Where it is and draws.
  int32_t camera = lists(c, rng);
  int32_t vy = rng.one_in(4) ? 0 : rng.range(-0x600, 0x100);
  c.ram32(at + CE_VEL_Y, uint32_t(vy));
  static constexpr int32_t SX[] = {-128, 128, -129, 129, 0};
  static constexpr int32_t SY[] = {-184, 184, -185, 185, 0x70, 0x71};
  int32_t sx = rng.one_in(3) ? rng.pick(SX) : rng.range(-140, 140);
  int32_t sy = rng.one_in(3) ? rng.pick(SY) : rng.range(-200, 200);
  int32_t x = camera + sx * 256 + int32_t(rng.below(256));
  int32_t y = sy * 256 + int32_t(rng.below(256)) - vy;
  if (rng.one_in(4)) y = 0x7000 + rng.range(-1, 1);
  c.ram32(at + CE_POS_X, uint32_t(x));
  c.ram32(at + CE_POS_Y, uint32_t(y));
  c.ram32(at + CE_POS_Z, rng.next());
  c.ram16(at + CE_ATTR, uint16_t(rng.next()));
  c.ram16(at + CE_HIT_FLASH, flash(rng));
  // Damage.
  shots(c, rng, at, x, y + vy, kill ? Harm::any_shots : Harm::small);
  lasers_cases::lock_area(c, rng, at + LOCK_AREA);
  lasers(c, rng, at, false);
  if (kill) {
    c.ram8(at + LOCK_AREA, 0);
    c.ram8(at + LOCK_AREA + LOCK_MASK_2, 0);
    c.ram16(at + CE_HIT_POINTS, uint16_t(rng.range(-2, 40)));
  } else {
    c.ram16(at + CE_HIT_POINTS, uint16_t(rng.range(320, 0x7FFF)));
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace carrier_enemy_cases
