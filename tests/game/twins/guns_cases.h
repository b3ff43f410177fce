// Cases of the boss's guns: the boss record and a gun slot in a4's record,
// the world the gun body meets (shots around its two boxes, the ships, the
// lasers locked on it, the sprite lists, the lock-on test), the bullets of
// a burst, the wreck award's scores and explosion, the flight scripts and
// the knock-off's effect and sounds. Hit points stay clear of a negative
// result, which the boss's interpreted code handles.
#pragma once

#include <algorithm>

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/firing_cases.h"
#include "tests/game/twins/guns.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/trig.h"

namespace guns_cases {

struct Gun {
  uint32_t boss, slot;
  bool right;
  uint32_t at(uint32_t field) const { return slot + field; }
};

// The boss record in a4 and the gun of the side.
inline Gun gun(TwinCase &c, TwinRng &rng, bool right) {
  uint32_t boss = boss_cases::record(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return {boss, boss + (right ? GN_RIGHT : GN_LEFT), right};
}

// A 24.8 coordinate near the screen, or anywhere now and then.
inline int32_t coordinate(TwinRng &rng) {
  return rng.one_in(8) ? int32_t(rng.next() >> 1) - 0x40000000 : rng.range(-0x40000, 0x40000);
}

// A small velocity long: still, the sixteenth's edges (15, 16, -16, -17),
// a few pixels a frame either way.
inline int32_t velocity(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {0, 15, 16, -16, -17, 1, -1};
  return rng.one_in(3) ? rng.pick(EDGES) : rng.range(-0x800, 0x800);
}

// The velocity a drift leaves: v less a sixteenth, rounded down.
inline int32_t drifted(int32_t v) { return v - (v >> 4); }

// A depth: the players' plane, below it (the lock-box table's rows and the
// zoom bytes cover it), just off the plane either way, or any.
inline uint32_t depth(TwinRng &rng) {
  static constexpr int32_t NEAR[] = {1, -1, 0x100, -0x100, 0xFF};
  switch (rng.below(6)) {
    case 0:
    case 1: return 0;
    case 2: return uint32_t(rng.pick(NEAR));
    case 3: return rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0xFF00, 0x6F000));
    default: return uint32_t(rng.range(1, 0x30000));
  }
}

// The boss at a gun whose position after the attached placement is (x, y,
// z): the offset any, or the start offset of its side.
inline void attached(TwinCase &c, TwinRng &rng, const Gun &g, int32_t x, int32_t y, uint32_t z) {
  int32_t off[3] = {g.right ? GN_OFFSET_SIDE : -GN_OFFSET_SIDE, GN_OFFSET_UP, GN_OFFSET_DEEP};
  if (rng.one_in(2))
    for (int32_t &o : off) o = rng.range(-0x8000, 0x8000);
  const uint32_t pos[3] = {uint32_t(x), uint32_t(y), z};
  for (uint32_t i = 0; i < 3; i++) {
    c.ram32(g.at(GN_OFFSET_X + 4 * i), uint32_t(off[i]));
    c.ram32(g.boss + GN_BOSS_POS + 4 * i, pos[i] - uint32_t(off[i]));
  }
}

// A released gun whose drift ends at (x, y, z); on the plane its z
// velocity is still.
inline void drifting(TwinCase &c, TwinRng &rng, const Gun &g, int32_t x, int32_t y, uint32_t z) {
  const uint32_t pos[3] = {uint32_t(x), uint32_t(y), z};
  for (uint32_t i = 0; i < 3; i++) {
    int32_t v = i == 2 && z == 0 ? 0 : velocity(rng);
    c.ram32(g.at(GN_VX + 4 * i), uint32_t(v));
    c.ram32(g.at(GN_X + 4 * i), pos[i] - uint32_t(drifted(v)));
  }
}

// The boxes of a gun at (x, y): A (shots hurt, ships are touched) and B.
inline bullet_cases::Box box_a(const Gun &g, int32_t x, int32_t y) {
  return g.right ? bullet_cases::Box{{x - 4608, x + 2048, y - 10240, y - 4096}}
                 : bullet_cases::Box{{x - 2048, x + 4608, y - 10240, y - 4096}};
}
inline bullet_cases::Box box_b(int32_t x, int32_t y) { return {{x - 4096, x + 4096, y - 4096, y + 9728}}; }

// One shot entry i: a one-box shot (now and then two beams whose gap lies
// in the middle of it) over x0..x1, y0..y1 with damage word w; its flags
// byte may hit (or, spent, not).
inline void entry(TwinCase &c, TwinRng &rng, uint32_t i, int32_t x0, int32_t x1, int32_t y0, int32_t y1,
                  uint16_t w, bool beams, bool spent) {
  uint32_t at = SHOT_BOXES + SHOT_BOX_BYTES * i, flags = hitbox_cases::FLAGS + SHOT_BOX_BYTES * i;
  c.ram32(at + SHOT_Y_MIN, uint32_t(y0));
  c.ram32(at + SHOT_Y_MAX, uint32_t(y1));
  c.ram32(at + SHOT_X_MIN, uint32_t(x0));
  c.ram32(at + SHOT_X_MAX, uint32_t(x1));
  c.ram16(at + SHOT_PARTS, beams ? uint16_t(1) : 0);
  c.ram16(at + SHOT_DAMAGE, w);
  int32_t mid = x0 / 2 + x1 / 2;
  c.ram32(at + SHOT_SPLIT_LEFT, uint32_t(mid - rng.range(0, 0x400)));
  c.ram32(at + SHOT_SPLIT_RIGHT, uint32_t(mid + rng.range(0, 0x400)));
  c.ram32(at + SHOT_FLAGS_PTR, flags);
  static constexpr uint8_t LIVE[] = {3, 1, 2, 0x0F, 0xF3};
  c.ram8(flags, spent ? uint8_t(rng.next() & 0xF0) : rng.pick(LIVE));
}

// A damage word of amount 0..most and any credit bits.
inline uint16_t damage(TwinRng &rng, int32_t most) { return uint16_t(rng.below(4) << 14 | rng.below(uint32_t(most) + 1)); }

// The shot table: empty, or up to five entries around the gun at (x, y),
// over box A, box B, both, beside their edges by a unit or away; amounts
// up to `most`. Returns the most damage they can deal in a frame (a shot
// hits once, each of two beams once).
inline int32_t shots(TwinCase &c, TwinRng &rng, const Gun &g, int32_t x, int32_t y, int32_t most) {
  uint32_t n = rng.one_in(5) ? 0 : 1 + rng.below(5);
  c.ram16(SHOT_BOX_COUNT, uint16_t(n - 1));
  const bullet_cases::Box boxes[2] = {box_a(g, x, y), box_b(x, y)};
  int32_t worst = 0;
  for (uint32_t i = 0; i < n; i++) {
    const bullet_cases::Box &b = boxes[rng.below(2)];
    int32_t x0, x1, y0, y1;
    if (rng.one_in(3)) {  // touching an edge of the box, or one unit beyond it
      int32_t cx = rng.range(b.b[0], b.b[1]), cy = rng.range(b.b[2], b.b[3]);
      int32_t gap = rng.range(-1, 0);
      x0 = cx - 0x200, x1 = cx + 0x200, y0 = cy - 0x200, y1 = cy + 0x200;
      switch (rng.below(4)) {
        case 0: x1 = b.b[0] + gap, x0 = x1 - 0x400; break;   // reaching the left edge (x max >= x min)
        case 1: x0 = b.b[1] - 1 - gap, x1 = x0 + 0x400; break;  // x min below x max
        case 2: y1 = b.b[2] + gap, y0 = y1 - 0x400; break;
        default: y0 = b.b[3] - 1 - gap, y1 = y0 + 0x400; break;
      }
    } else {
      int32_t cx = x + rng.range(-0x2000, 0x2000), cy = y + rng.range(-0x3800, 0x3800);
      int32_t hw = rng.range(0, 0x800), hh = rng.range(0, 0x800);
      x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
    }
    uint16_t w = damage(rng, most);
    bool beams = rng.one_in(4);
    entry(c, rng, i, x0, x1, y0, y1, w, beams, rng.one_in(6));
    worst += (w & DAMAGE_AMOUNT) * (beams ? 2 : 1);
  }
  return worst;
}

// The ships around box B and who may be hit.
inline void ships(TwinCase &c, TwinRng &rng, int32_t x, int32_t y) {
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box_b(x, y), PLAYER_BODY_BOX);
}

// The lasers locked on the gun (few mostly) and their strikes, or none
// striking; returns the most damage the strikes can deal.
inline int32_t lasers(TwinCase &c, TwinRng &rng, const Gun &g, bool striking) {
  locks_cases::area(c, rng, g.at(GN_LOCKS));
  lasers_cases::strikes(c, rng);
  if (!striking)
    for (int p = 0; p < 2; p++)
      for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, 0);
  return striking ? DAMAGE_STEP * 2 * LASER_COUNT : 0;
}

// The players of a lock test at depth of the lock area at `area`: in the
// game or not, locking or not, sights over the whole screen, none of it or
// anywhere, lock delays run out mostly, and the lasers and sound of a lock.
inline void lockers(TwinCase &c, TwinRng &rng, uint32_t area) {
  for (uint32_t delay : {area + 1, area + LOCK_MASK_2 + 1})
    if (rng.one_in(3)) c.ram8(delay, rng.one_in(2) ? 1 : 0);
    else c.ram8(delay, 0);
  c.ram16(FRAME_PARITY, rng.one_in(2) ? 0 : uint16_t(rng.one_in(2) ? 1 : rng.next() | 1));
  for (int p = 0; p < 2; p++) {
    uint32_t at = locks_cases::player(p);
    c.ram16(p ? IN_GAME_2 : IN_GAME_1, rng.one_in(4) ? 0 : 0xFFFF);
    c.ram8(at + NO_LOCK, rng.one_in(4) ? 0xFF : 0);
    static constexpr int16_t WHOLE[] = {-0x7FFF, 0x7FFF, -0x7FFF, 0x7FFF};
    bool whole = rng.one_in(2);
    for (uint32_t i = 0; i < 4; i++) {
      int16_t w = whole ? WHOLE[i] : rng.one_in(3) ? 0x7FFF : int16_t(rng.range(-300, 300));
      c.ram16(at + SIGHT_LEFT + 2 * i, uint16_t(w));
    }
    locks_cases::lock(c, rng, p);
  }
}

// The sprite lists and the lock world of a gun drawn at depth z (lock area
// at `area`): on the
// plane the flat list; below it the depth list (room, near full, full) and
// the zoom byte of its divisor, whose lock-box row is made up.
inline void draw(TwinCase &c, TwinRng &rng, uint32_t z, uint32_t area) {
  c.ram32(CAMERA_X, uint32_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x100000, 0x100000))));
  if (z == 0) {
    emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
    return;
  }
  depth_list::list(c, rng);
  int16_t d = depth_list::divisor(z);
  uint8_t row = uint8_t(rng.next());
  if (d > 0 && d < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(d), row);
  locks_cases::zoom_row(c, rng, row);
  lockers(c, rng, area);
}

inline void award(TwinCase &c, TwinRng &rng, const Gun &g);

// How a gun's hit points and marks meet the frame's hits.
struct Policy {
  bool wreck_ok = true;  // a shot hit may wreck an intact gun
  bool quiet = false;    // no hit value at all: no shot, no strike
};

// The flash word: idle, running, about to end, any.
inline uint16_t flash(TwinRng &rng) {
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0x8000, 0, 1, 2, 0x7FFF};
  return rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(FLASHES);
}

// Everything the gun body meets for a gun that ends its move at (x, y, z):
// its marks and flash, the lasers' harmlessness, hit points by the policy,
// shots, ships, lasers, lists and the lock-on. Kinds of hit points: lost
// (no hits, drawn, no lock-on), above anything the frame can take, at the
// wreck edge under one sure shot (40 + damage stays intact, 39 + damage
// wrecks), below 40 already with only lasers about, or a few hits from 40.
// A gun that may be wrecked meets the award's world as well.
inline void world(TwinCase &c, TwinRng &rng, const Gun &g, int32_t x, int32_t y, uint32_t z, Policy p = {}) {
  if (p.wreck_ok) award(c, rng, g);
  bool wrecked = rng.one_in(4);
  c.ram8(g.at(GN_WRECKED), wrecked ? uint8_t(rng.one_in(4) ? rng.range(1, 254) : 255) : 0);
  c.ram16(g.at(GN_FLASH), flash(rng));
  bool harmless = rng.one_in(4);
  c.ram8(g.boss + BOSS_HARMLESS, harmless ? uint8_t(rng.range(1, 255)) : 0);
  ships(c, rng, x, y);
  uint32_t kind = p.quiet ? rng.below(2) : z == 0 && rng.one_in(4) ? 2 : rng.below(6);
  int32_t hp = 0;
  switch (kind) {
    case 0:  // lost
      hp = rng.one_in(3) ? -1 : rng.one_in(2) ? -0x8000 : rng.range(-0x8000, -1);
      shots(c, rng, g, x, y, DAMAGE_AMOUNT);
      lasers(c, rng, g, true);
      break;
    case 1: {  // above anything
      int32_t worst = p.quiet ? 0 : shots(c, rng, g, x, y, rng.one_in(2) ? 0x3F : 0x3FF);
      if (p.quiet) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
      worst += lasers(c, rng, g, !p.quiet);
      hp = harmless && rng.one_in(2) ? rng.range(0, 0x7FFF) : rng.range(std::min(worst + GN_WRECK_HP, 0x7FFF), 0x7FFF);
      break;
    }
    case 2: {  // the wreck edge under one sure shot in box A (intact) or B
      bool in_a = !wrecked && rng.one_in(2);
      int32_t cx = in_a ? (g.right ? x - 1000 : x + 1000) : x + rng.range(-0x800, 0x800);
      int32_t cy = in_a ? y - 7000 : y + rng.range(-0x800, 0x1800);
      uint16_t w = uint16_t(rng.below(4) << 14 | rng.range(1, 300));
      c.ram16(SHOT_BOX_COUNT, 0);
      entry(c, rng, 0, cx - 0x400, cx + 0x400, cy - 0x400, cy + 0x400, w, false, false);
      c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.range(1, 3)));
      lasers(c, rng, g, false);
      hp = GN_WRECK_HP + (w & DAMAGE_AMOUNT) - (p.wreck_ok && rng.one_in(2) ? 1 : 0);
      break;
    }
    case 3: {  // below 40 or about to be, one laser of player 1 locked and no shot
      c.ram16(SHOT_BOX_COUNT, 0xFFFF);
      lasers(c, rng, g, true);
      c.ram8(g.at(GN_LOCKS), uint8_t(1u << rng.below(LASER_COUNT)));
      c.ram8(g.at(GN_LOCKS) + LOCK_MASK_2, 0);
      hp = rng.range(DAMAGE_STEP, DAMAGE_STEP + GN_WRECK_HP + 8);
      break;
    }
    default: {  // a few hits from 40
      int32_t worst = shots(c, rng, g, x, y, 0x40) + lasers(c, rng, g, true);
      hp = p.wreck_ok ? rng.range(worst, worst + 200) : rng.range(worst + GN_WRECK_HP, worst + 200);
      break;
    }
  }
  c.ram16(g.at(GN_HP), uint16_t(hp));
  draw(c, rng, z, g.at(GN_LOCKS));
}

// The award's world: scores of the players credited, the kill tally, the
// random bit, the enemy records the explosion takes one of.
inline void award(TwinCase &c, TwinRng &rng, const Gun &g) {
  awards_cases::scores(c, rng);
  static constexpr uint16_t TALLIES[] = {0, 0xFFFE, 0xFFFF, 0x7FFE};
  c.ram16(GN_KILL_TALLY, rng.one_in(4) ? rng.pick(TALLIES) : uint16_t(rng.next()));
  c.ram16(GN_RANDOM, uint16_t(rng.next()));
  c.ram16(g.boss + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
}

// The difficulty level: the examples 0 and 14, 0..15, or words whose + 2
// wraps.
inline uint16_t difficulty(TwinRng &rng) {
  static constexpr uint16_t LEVELS[] = {0, 14, 1, 2, 5, 6, 13, 15};
  if (rng.one_in(12)) return uint16_t(rng.one_in(2) ? 0xFFFE : 0xFFFF);
  return rng.one_in(3) ? rng.pick(LEVELS) : uint16_t(rng.below(16));
}

// A burst's bullets: the pool, the cancel word, bullet row 0, the speed of
// the difficulty level (left alone where the index leaves the table), the
// players in play, the random byte and the sine table.
inline void bullets(TwinCase &c, TwinRng &rng) {
  firing_cases::pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  firing_cases::type_row(c, rng, 0);
  uint16_t level = difficulty(rng);
  c.ram16(GN_DIFFICULTY, level);
  if (level < 64) c.rom16(BULLET_SPEEDS + 2 * level, uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x800)));
  firing_cases::players(c, rng);
  c.ram8(GN_RANDOM, uint8_t(rng.next()));
}

// One flight script entry: a duration (0 and 1 among them), a turn step
// (0, small, any), a direction word with or without bit 0 (the heading set
// at once), a speed and a z velocity (the launch's and return's bounds
// within reach now and then).
inline void script_entry(TwinCase &c, TwinRng &rng, uint32_t at) {
  static constexpr uint16_t STEPS[] = {0, 1, 0x100, 0x400, 0xFFFF};
  c.rom16(at, uint16_t(rng.one_in(3) ? rng.below(2) : rng.below(120)));
  c.rom16(at + 2, rng.one_in(3) ? rng.pick(STEPS) : uint16_t(rng.below(0x800)));
  c.rom16(at + 4, uint16_t(rng.next()));
  c.rom16(at + 6, uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x400)));
  c.rom16(at + 8, uint16_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x200, 0x200))));
}

// The flight fields of a gun in flight: heading, turn step and target,
// speed, velocities (the z one small).
inline void flight_fields(TwinCase &c, TwinRng &rng, const Gun &g) {
  c.ram16(g.at(GN_HEADING), uint16_t(rng.next()));
  c.ram16(g.at(GN_TURN_STEP), uint16_t(rng.one_in(3) ? rng.next() : rng.below(0x800)));
  c.ram8(g.at(GN_TURN_TARGET), uint8_t(rng.next()));
  c.ram16(g.at(GN_SPEED), uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x400)));
  c.ram32(g.at(GN_VX), uint32_t(velocity(rng)));
  c.ram32(g.at(GN_VY), uint32_t(velocity(rng)));
  c.ram32(g.at(GN_VZ), uint32_t(rng.range(-0x200, 0x200)));
}

// A spot for the gun after its move: near the screen, at a depth.
struct Spot {
  int32_t x, y;
  uint32_t z;
};
inline Spot spot(TwinRng &rng) { return {coordinate(rng), coordinate(rng), depth(rng)}; }

// The gun body's case: attached (at its offset) or released (drifting),
// and the world at the spot it ends on.
inline Spot body(TwinCase &c, TwinRng &rng, const Gun &g, Policy p = {}) {
  Spot s = spot(rng);
  bool released = !p.quiet && rng.one_in(3);
  c.ram8(g.at(GN_RELEASED), released ? uint8_t(rng.one_in(2) ? 255 : rng.range(1, 254)) : 0);
  if (released)
    drifting(c, rng, g, s.x, s.y, s.z);
  else
    attached(c, rng, g, s.x, s.y, s.z);
  world(c, rng, g, s.x, s.y, s.z, p);
  return s;
}

// The released branch of the left body, entered whatever the released byte
// holds.
inline Spot flying(TwinCase &c, TwinRng &rng, const Gun &g, Policy p = {}) {
  Spot s = spot(rng);
  c.ram8(g.at(GN_RELEASED), uint8_t(rng.one_in(2) ? 0 : rng.next()));
  drifting(c, rng, g, s.x, s.y, s.z);
  world(c, rng, g, s.x, s.y, s.z, p);
  return s;
}

// A timer word that runs out at this step (0), one that does not (1, more,
// the top), or one that wraps (0x8000).
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 0, 0, 1, 2, 0x7FFF, 0x8000};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.below(60));
}

// The sound entry of `code`: a channel start, one with a second value, or
// a voice start.
inline void sound_entry(TwinCase &c, TwinRng &rng, uint16_t code) {
  switch (rng.below(3)) {
    case 0:
    case 1: {
      uint32_t at = sound::entry(c, rng, code, rng.one_in(2) ? PLAY_CHANNEL_START : 124);
      c.rom8(at, sound::channel_byte(rng));
      c.rom8(at + 1, uint8_t(rng.next()));
      c.rom8(at + 2, uint8_t(rng.next()));
      break;
    }
    default: sound::voice_entry(c, rng, code);
  }
}

// The knock-off's sounds: the gate open or shut, the ring index, the two
// entries (of one kind now and then) and the lock's sound a voice start.
// Sounds 50 and 51 (50 alone when it is the highest code) are heard only
// in frames where the lock-on test locks nothing (no player in the game):
// under verification the native run reads the ring index back from
// before its own writes, which its later lock would then overwrite. In
// the other frames the highest code lies between 27 and 49, so that only
// a lock is heard.
inline void knock_sounds(TwinCase &c, TwinRng &rng) {
  uint32_t kind = rng.below(3);
  sound::gate(c, rng, kind != 2);
  sound::ring_index(c, rng);
  sound::voices_busy(c, rng, 4);
  sound::channels_recorded(c, rng, 4);
  c.ram8(SOUND_MUTE, rng.one_in(8) ? uint8_t(1 + rng.below(255)) : 0);
  c.ram32(SOUND_TABLE_PTR, sound::TABLE);
  int32_t highest = kind == 1 ? rng.range(LOCK_SOUND, GN_KNOCK_SOUND_1 - 1)
                              : rng.one_in(4) ? rng.range(GN_KNOCK_SOUND_1, GN_KNOCK_SOUND_2) : rng.range(51, 300);
  c.rom16(SOUND_MAX_CODE, uint16_t(highest));
  sound_entry(c, rng, GN_KNOCK_SOUND_1);
  sound_entry(c, rng, GN_KNOCK_SOUND_2);
  // The lock's sound is a voice start: its kind, written last, wins where
  // the kinds meet (a voice start is carried for 50 and 51 as well).
  sound::voice_entry(c, rng, LOCK_SOUND);
  if (kind == 0) {
    c.ram16(IN_GAME_1, 0);
    c.ram16(IN_GAME_2, 0);
  }
}

// A flight step's case, launch or return, the first one (`first`: the
// start routine has just set the timer to 0 and the script to its start)
// or any later one (a timer running or out, the script pointer anywhere in
// its room). A step that reads the script finds an entry or, returning, a
// dock command, the right gun's return now and then behind commands that
// it skips while the left gun stands. Offsets lie near the bounds that
// hold them; the boss's depth puts the gun on the plane half the time.
inline void flight(TwinCase &c, TwinRng &rng, const Gun &g, bool ret, bool first, Policy p = {}) {
  uint32_t script = ret ? (g.right ? GN_RIGHT_RETURN_SCRIPT : GN_LEFT_RETURN_SCRIPT)
                        : (g.right ? GN_RIGHT_LAUNCH_SCRIPT : GN_LEFT_LAUNCH_SCRIPT);
  uint32_t room = ret ? GN_RETURN_ROOM : GN_LAUNCH_ROOM;
  trig::table(c, rng);
  flight_fields(c, rng, g);
  c.ram8(g.at(GN_RELEASED), 0);
  int16_t left_hp = int16_t(rng.one_in(4) ? rng.range(-0x8000, -1) : rng.range(0, 0x7FFF));
  uint16_t t = first ? 0 : timer(rng);
  bool reads = int16_t(uint16_t(t - 1)) < 0;
  uint32_t skips = ret && g.right && left_hp >= 0 && rng.one_in(3) ? 1 + rng.below(3) : 0;
  uint32_t at = script;
  if (!first) at += 2 * rng.below((room - GN_ENTRY_BYTES - 2 * skips) / 2 + 1);
  c.ram16(g.at(GN_TIMER), t);
  c.ram32(g.at(GN_SCRIPT), at);
  for (uint32_t k = 0; k < skips; k++, at += 2) c.rom16(at, uint16_t(0x8000 | (rng.next() & 0x7F7F)));
  bool dock = reads && ret && rng.one_in(3);
  int32_t vz = int32_t(rng.range(-0x200, 0x200));
  c.ram32(g.at(GN_VZ), uint32_t(vz));
  if (dock) {
    c.rom16(at, uint16_t(0x8080 | (rng.next() & 0x7F7F)));
  } else if (reads) {
    script_entry(c, rng, at);
    vz = int16_t(uint16_t(rng.range(-0x200, 0x200)));
    if (rng.one_in(4)) vz = int16_t(uint16_t(rng.next()));
    c.rom16(at + 8, uint16_t(vz));
  }
  // The offsets, near their bounds; the x one of a return about its dock
  // column.
  int32_t side = g.right ? GN_OFFSET_SIDE : -GN_OFFSET_SIDE;
  int32_t ox = ret ? side + rng.range(-0x800, 0x800) : rng.range(-0x8000, 0x8000);
  int32_t oy = GN_OFFSET_UP + rng.range(-0x800, 0x800);
  int32_t oz = ret ? GN_OFFSET_DEEP + rng.range(-0x200, 0x200) : GN_LAUNCH_DEEPEST + rng.range(-0x200, 0x200);
  if (rng.one_in(4)) oz = rng.range(-0x8000, 0x2000);
  c.ram32(g.at(GN_OFFSET_X), uint32_t(ox));
  c.ram32(g.at(GN_OFFSET_Y), uint32_t(oy));
  c.ram32(g.at(GN_OFFSET_Z), uint32_t(oz));
  int32_t nz = dock ? GN_OFFSET_DEEP : oz + vz;
  if (!dock && !ret && nz >= GN_LAUNCH_DEEPEST + 1) nz = GN_LAUNCH_DEEPEST;
  if (!dock && ret && nz < GN_OFFSET_DEEP) nz = GN_OFFSET_DEEP;
  uint32_t z = rng.one_in(2) ? 0 : depth(rng);
  int32_t bx = coordinate(rng), by = coordinate(rng);
  c.ram32(g.boss + GN_BOSS_POS, uint32_t(bx));
  c.ram32(g.boss + GN_BOSS_POS + 4, uint32_t(by));
  c.ram32(g.boss + GN_BOSS_POS + 8, z - uint32_t(nz));
  world(c, rng, g, bx + ox, by + oy, z, p);
  if (g.right) c.ram16(g.boss + GN_LEFT + GN_HP, uint16_t(left_hp));
}

// The fly-off of the right gun: its last draw's screen y above, at or
// below the top it leaves by (-223) or anywhere, its heading (in the timer
// word) at the start, at the goal or any, its velocity, and the world at
// the spot it ends on.
inline Spot fly_off(TwinCase &c, TwinRng &rng, const Gun &g) {
  static constexpr int16_t TOPS[] = {-224, -223, -222, -300, 0, 100};
  c.ram16(g.at(GN_SCREEN_Y), uint16_t(rng.one_in(2) ? rng.pick(TOPS) : rng.range(-400, 300)));
  static constexpr uint16_t HEADINGS[] = {GN_FLY_OFF_HEADING, 0xC080, 0xC000, 0x4080, 0x0000};
  c.ram16(g.at(GN_TIMER), rng.one_in(2) ? rng.pick(HEADINGS) : uint16_t(rng.next()));
  trig::table(c, rng);
  Spot s = spot(rng);
  const uint32_t pos[3] = {uint32_t(s.x), uint32_t(s.y), s.z};
  for (uint32_t i = 0; i < 3; i++) {
    int32_t v = i == 2 && s.z == 0 ? 0 : velocity(rng);
    c.ram32(g.at(GN_VX + 4 * i), uint32_t(v));
    c.ram32(g.at(GN_X + 4 * i), pos[i] - uint32_t(v));
  }
  c.ram8(g.at(GN_RELEASED), uint8_t(rng.one_in(2) ? 255 : rng.next()));
  world(c, rng, g, s.x, s.y, s.z);
  return s;
}

// A timer word's step runs it out.
inline bool runs_out(uint16_t t) { return int16_t(uint16_t(t - 1)) < 0; }

}  // namespace guns_cases
