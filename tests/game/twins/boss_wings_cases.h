// Cases of the boss's wing pieces and animated body sprites: the boss in
// the huge pool with a piece's slot, released or not, the enemy records
// the spawn searches, delays about running out, drifts whose velocity
// lies about the edges of the slow-down's test, children about the limit
// that frees them, break-off tables with negative bytes, and the depth
// list the sprites go into.
#pragma once

#include "tests/game/twins/animation.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/boss_wings.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/twin.h"

namespace boss_wings_cases {

using boss_wings::PIECES;
using boss_wings::Piece;

// The boss at a4 anywhere, the piece's slot present with its other fields
// any.
inline uint32_t boss(TwinCase &c, TwinRng &rng, uint32_t piece) {
  const uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(rec + off, rng.next());
  const uint32_t s = rec + boss_wings::slot(piece);
  c.ram16(s + WING_STATUS, 0xFFFF);
  c.ram16(s + WING_TIMER, uint16_t(rng.next()));
  for (uint32_t off : {WING_CHILD, WING_ROUTINE, WING_X, WING_Y, WING_VX, WING_VY}) c.ram32(s + off, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
  return rec;
}

// The release flag (0 or 255; never set for pieces whose release the 68k
// routine keeps to itself) and the random long the delays come from.
inline void release(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t piece) {
  const bool may = piece < 2;
  c.ram8(rec + BOSS_WING_RELEASE, may && rng.one_in(2) ? 0xFF : 0);
  static constexpr uint32_t EDGES[] = {0, 0xFFFFFFFF, 0x0F0F0F0F, 0xF0F0F0F0};
  c.ram32(BOSS_RANDOM, rng.one_in(4) ? rng.pick(EDGES) : rng.next());
}

// The piece's child: any record of the last 48 enemy records, in use, its
// y at the limit, one off it, about it or far from it.
inline uint32_t child(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t piece) {
  const uint32_t ch = ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS);
  c.ram32(rec + boss_wings::slot(piece) + WING_CHILD, ch);
  c.ram16(ch + OBJ_TYPE, rng.one_in(2) ? WING_KIND : uint16_t(1 + rng.below(0xFFFF)));
  const int32_t limit = PIECES[piece].limit;
  static constexpr int32_t NEAR[] = {0, 0, -1, 1, -256, 256};
  int32_t y;
  switch (rng.below(4)) {
    case 0: y = limit + rng.pick(NEAR); break;
    case 1: y = int32_t(rng.next()); break;
    default: y = rng.range(limit - 0x8000, limit + 0x40000); break;
  }
  c.ram32(ch + OBJ_POS_Y, uint32_t(y));
  return ch;
}

// A drift velocity: the release velocity part way slowed down, small, or
// any.
inline uint32_t velocity(TwinRng &rng, int32_t released) {
  switch (rng.below(3)) {
    case 0: return uint32_t(int64_t(released) * rng.range(0, 32) / 32);
    case 1: return rng.next();
    default: return uint32_t(rng.range(-0x800, 0x800));
  }
}

// Half the time a velocity whose 32nds lie on the edges of the slow-down's
// tests (below -1 or not, above 1 unsigned or not, alone or together, of
// either sign), the other half as velocity() makes them.
inline void drift_velocity(TwinCase &c, TwinRng &rng, uint32_t s, const Piece &p) {
  static constexpr int32_t EDGES[][2] = {{-2, 0}, {-1, 0}, {-1, 1}, {-1, 2}, {0, 1}, {1, 1}, {2, 0},
                                         {0, -1}, {1, 0},  {0, 0},  {-1, -1}, {0, 2}, {-2, 2}, {3, 1}};
  if (rng.one_in(2)) {
    const int32_t *e = EDGES[rng.below(sizeof EDGES / sizeof EDGES[0])];
    c.ram32(s + WING_VX, uint32_t(32 * e[0] + rng.range(0, 31)));
    c.ram32(s + WING_VY, uint32_t(32 * e[1] + rng.range(0, 31)));
  } else {
    c.ram32(s + WING_VX, velocity(rng, p.release_vx));
    c.ram32(s + WING_VY, velocity(rng, p.release_vy));
  }
}

// The depth list and the boss's place for a sprite drawn at (dx, dy, dz)
// from it: a depth and screen place the emitter's division mostly fits.
inline void sprite_place(TwinCase &c, TwinRng &rng, uint32_t rec, int32_t dx, int32_t dy, int32_t dz) {
  const uint32_t camera = depth_list::emitter(c, rng);
  const uint32_t z = depth_list::depth(rng);
  const int16_t d = depth_list::divisor(z);
  depth_list::zoom_bytes(c, rng, d);
  c.ram32(rec + OBJ_POS_X, camera + depth_list::dividend(rng, d) - uint32_t(dx));
  c.ram32(rec + OBJ_POS_Y, depth_list::dividend(rng, d) - uint32_t(dy));
  c.ram32(rec + OBJ_POS_Z, z - uint32_t(dz));
}

// Everything a drift step reads: the child, the velocity and the ground
// scroll, the break-off table (frame bytes mostly drawn, some negative) and
// the frame number into it, the depth list and the boss's place.
inline void drift(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t piece) {
  const Piece &p = PIECES[piece];
  const uint32_t s = rec + boss_wings::slot(piece);
  child(c, rng, rec, piece);
  drift_velocity(c, rng, s, p);
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  const uint32_t negative_in = rng.one_in(3) ? 2 : 6;
  auto frame_byte = [&] { return uint8_t(rng.one_in(negative_in) ? 0x80 | rng.next() : rng.below(0x80)); };
  for (uint32_t i = 0; i < WING_FRAME_BYTES; i++) c.rom8(p.frames + i, frame_byte());
  int16_t timer = int16_t(rng.below(WING_FRAME_BYTES));
  if (piece < 2 && rng.one_in(8)) {
    // A frame number below 0 reads before the table: the number is a
    // signed word.
    timer = int16_t(rng.range(-8, -1));
    c.rom8(p.frames + uint32_t(int32_t(timer)), frame_byte());
  }
  c.ram16(s + WING_TIMER, uint16_t(timer));
  if (piece >= 2) {
    // The table is indexed by the whole of d5, whose upper word the step
    // does not set: 0, or one that reaches work RAM, or all ones (ROM
    // below the table).
    uint32_t high = 0;
    if (rng.one_in(4)) high = rng.one_in(2) ? 0x003D : 0xFFFF;
    c.d[5] = high << 16 | (rng.next() & 0xFFFF);
    if (high == 0x003D) c.ram8(p.frames + (high << 16) + uint32_t(timer), frame_byte());
  }
  sprite_place(c, rng, rec, p.break_dx, p.break_dy, p.break_dz);
}

}  // namespace boss_wings_cases
