// Cases of the hatch carrier's service routines: the carrier in the huge
// pool near the camera, at depth 0 or in depth; the sprite lists, layer 2
// and its depth window about the carrier's depth; the hatches' timers about
// the turn's and the openings' edges, sides lost or not, shots requested,
// cancelled or not; the shots and players about one hatch's box.
#pragma once

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground.h"
#include "tests/game/twins/hatch_carrier.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/pools.h"

namespace hatch_carrier_cases {

inline uint32_t hatch(uint32_t rec, uint32_t k) { return rec + HC_HATCHES + HC_HATCH_BYTES * k; }

// What the case last wrote at addr (RAM, or ROM with `rom`), big-endian.
inline uint32_t read(const TwinCase &c, uint32_t addr, uint32_t size, bool rom) {
  uint32_t v = 0;
  for (auto [at, byte] : rom ? c.rom : c.ram)
    if (at >= addr && at < addr + size) {
      const uint32_t shift = 8 * (size - 1 - (at - addr));
      v = (v & ~(0xFFu << shift)) | uint32_t(byte) << shift;
    }
  return v;
}
inline uint16_t read16(const TwinCase &c, uint32_t addr, bool rom = false) { return uint16_t(read(c, addr, 2, rom)); }
inline uint32_t read32(const TwinCase &c, uint32_t addr, bool rom = false) { return read(c, addr, 4, rom); }

// A hatch offset as the hit box takes it: extended to a long, then only
// its low word shifted.
inline uint32_t word_shifted(uint16_t offset) {
  return (int16_t(offset) < 0 ? 0xFFFF0000u : 0) | uint16_t(offset << 8);
}

// A byte flag that is set: 255 or any other non-zero byte.
inline uint8_t set(TwinRng &rng) { return rng.one_in(2) ? 255 : uint8_t(1 + rng.below(255)); }

// A byte flag: off, 255 or any other.
inline uint8_t flag(TwinRng &rng) { return rng.one_in(2) ? 0 : set(rng); }

// The carrier's record at a4 in the huge pool, x near the camera, its
// depth 0 (the plane) or not, the colour word any.
inline uint32_t carrier(TwinCase &c, TwinRng &rng, bool plane) {
  const uint32_t rec = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  const uint32_t camera = rng.one_in(2) ? uint32_t(rng.range(-0x200000, 0x200000)) : rng.next();
  c.ram32(HC_CAMERA_X, camera);
  c.ram32(rec + HC_POS_X, camera + uint32_t(rng.range(-0x14000, 0x14000)));
  c.ram32(rec + HC_POS_Y, uint32_t(rng.range(-0x8000, 0x10000)));
  static constexpr uint32_t DEPTHS[] = {1, 0x100, 0x5FFF, 0x6000, 0x6001, 0xFFFFFF00, 0x7F00};
  c.ram32(rec + HC_POS_Z, plane ? 0 : rng.one_in(3) ? rng.pick(DEPTHS) : uint32_t(rng.range(1, 0x40000)));
  c.ram16(rec + HC_ATTR, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
  return rec;
}

// The lists the sprites go to: the depth list, flat lists G and H, and
// layer 2 (its list, a divisor that is never 0, and its depth about `z`,
// the depth its anchored sprites are drawn at, inside the window mostly).
inline void lists(TwinCase &c, TwinRng &rng, int32_t z) {
  depth_list::list(c, rng);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  c.ram16(FRAME_PARITY, rng.one_in(4) ? 1 : 0);
  c.ram32(ground::layer(2) + LAYER_Z, uint32_t(z - ground::window_offset(rng)));
  ground::list_fill(c, rng, 2);
  const int16_t s = ground::divisor(rng, false);
  c.ram16(ground::layer(2) + LAYER_SCALE, uint16_t(s));
  ground::zoom_byte(c, rng, s);
  c.sr = uint16_t(0x2700 | rng.below(32));
}

// A word table of n entries in ROM: small values mostly.
inline void words(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t n, int32_t lo, int32_t hi) {
  for (uint32_t i = 0; i < n; i++) c.rom16(at + 2 * i, uint16_t(rng.range(lo, hi)));
}

// Frame words, negative (hidden) now and then.
inline void frames(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t n) {
  for (uint32_t i = 0; i < n; i++) c.rom16(at + 2 * i, rng.one_in(4) ? uint16_t(0x8000 | rng.next()) : uint16_t(rng.below(64)));
}

// ---- Hatches ----

// Hatch offsets: screen units either side, now and then past a byte so that
// the word shift of the hit box and the long shift of the drawing differ.
inline void hatch_offsets(TwinCase &c, TwinRng &rng) {
  static constexpr int16_t FAR[] = {127, 128, -128, -129, 255, 0x7FFF, -0x8000};
  for (uint32_t n = 0; n < 8; n++) {
    c.rom16(HC_HATCH_DX + 2 * n, uint16_t(rng.one_in(8) ? rng.pick(FAR) : int16_t(rng.range(-100, 100))));
    c.rom16(HC_HATCH_DY + 2 * n, uint16_t(rng.one_in(8) ? rng.pick(FAR) : int16_t(rng.range(-40, 40))));
  }
}

// A timer about the cycle's edges (160, 104, the turn's 99..64, 32) or any.
inline uint16_t timer(TwinRng &rng) {
  static constexpr int16_t EDGES[] = {160, 159, 105, 104, 103, 100, 99, 98, 95, 94, 65, 64, 63, 34, 33, 32, 31, 0, -1};
  switch (rng.below(4)) {
    case 0:
    case 1: return uint16_t(rng.pick(EDGES));
    case 2: return uint16_t(rng.range(32, 160));
    default: return uint16_t(rng.next());
  }
}

// Side hit points: lost (negative), about to go, or healthy.
inline uint16_t side_hp(TwinRng &rng) {
  static constexpr int16_t EDGES[] = {-1, -0x8000, 0, 1, 2, 16, 0x7FFF};
  switch (rng.below(4)) {
    case 0: return uint16_t(rng.pick(EDGES));
    case 1: return uint16_t(rng.range(-0x8000, -1));
    case 2: return uint16_t(rng.range(0, 64));
    default: return uint16_t(rng.range(0, 0x7FFF));
  }
}

// The eight hatch records: numbers 0..7 (in order mostly), sides, timers,
// shot words, flashes, frame lists in the ROM tables.
inline void hatches(TwinCase &c, TwinRng &rng, uint32_t rec) {
  const bool shuffled = rng.one_in(3);
  for (uint32_t k = 0; k < 8; k++) {
    const uint32_t h = hatch(rec, k);
    c.ram16(h + HH_NUMBER, uint16_t(shuffled ? rng.below(8) : k));
    c.ram16(h + HH_WORD_2, uint16_t(rng.next()));
    const uint32_t list = HC_FRAME_LISTS + HC_FRAME_LIST_BYTES * rng.below(8) + 16 * rng.below(4);
    c.ram32(h + HH_FRAME_LIST, list);
    c.ram16(h + HH_SIDE, uint16_t(rng.below(4)));
    c.ram8(h + HH_GONE, rng.one_in(6) ? flag(rng) : 0);
    c.ram8(h + HH_GONE + 1, uint8_t(rng.next()));
    c.ram16(h + HH_STEP, uint16_t(rng.below(8)));
    static constexpr uint16_t SHOTS[] = {0, 1, 0x0081, 0x0080, 0x0002, 0x0003, 0xFF01};
    c.ram16(h + HH_SHOT, rng.one_in(2) ? rng.pick(SHOTS) : uint16_t(rng.next()));
    c.ram8(h + HH_BYTE_16, uint8_t(rng.next()));
    c.ram8(h + HH_BYTE_17, uint8_t(rng.next()));
    for (uint32_t s = 0; s < 4; s++) c.ram16(h + HH_SIDE_HP + 2 * s, side_hp(rng));
    c.ram16(h + HH_TIMER, timer(rng));
    static constexpr uint16_t FLASHES[] = {0xFFFF, 0xFFFF, 0, 1, 2, 0x8000};
    c.ram16(h + HH_FLASH, rng.pick(FLASHES));
  }
}

// What the hatch update reads: the carrier, the hatches, the ROM tables,
// the lists, the shots and players about one hatch's box, the scores and
// the enemy pool's tail the wrecks go to. Shots the interpreter would fire
// (any kind but 204, or kind 70 further than 108 from the camera) are
// cancelled by bit 7 of the request.
inline void update(TwinCase &c, TwinRng &rng) {
  const bool plane = !rng.one_in(4);
  const uint32_t rec = carrier(c, rng, plane);
  const uint8_t armed = rng.one_in(5) ? 0 : flag(rng) | 1;
  c.ram8(rec + HC_ARMED, armed);
  const int32_t y_offset = rng.one_in(3) ? 0 : rng.range(-0x2000, 0x2000);
  c.ram32(rec + HC_Y_OFFSET, uint32_t(y_offset));
  hatch_offsets(c, rng);
  hatches(c, rng, rec);
  for (uint32_t t = 0; t < 8; t++) frames(c, rng, HC_FRAME_LISTS + HC_FRAME_LIST_BYTES * t, 56);
  for (uint32_t n = 0; n < 8; n++) {
    c.rom32(HC_WRECKS + 8 * n, 0x0C0000 | (rng.next() & 0xFFFE));
    c.rom32(HC_WRECKS + 8 * n + 4, uint32_t(rng.range(-0x4000, 0x4000)));
  }
  static constexpr uint16_t KINDS[] = {HC_KIND_NONE, HC_KIND_NEAR, HC_KIND_150, HC_KIND_8};
  for (uint32_t i = 0; i < 4; i++) c.rom16(HC_SHOT_KINDS + 2 * i, rng.one_in(3) ? rng.pick(KINDS) : rng.one_in(2) ? HC_KIND_NONE : HC_KIND_NEAR);
  if (rng.one_in(3)) {
    // one hatch at the edge of the 108 screen units of the near shot
    static constexpr int32_t EDGES[] = {108 * 256, 108 * 256 + 255, -108 * 256, -107 * 256 - 1, 0, 109 * 256, -108 * 256 - 1};
    const uint32_t n = read16(c, hatch(rec, rng.below(8)) + HH_NUMBER);
    const int32_t dx = int32_t(int16_t(read16(c, HC_HATCH_DX + 2 * n, true))) * 256;
    c.ram32(rec + HC_POS_X, read32(c, HC_CAMERA_X) + uint32_t(rng.pick(EDGES) - dx));
  }
  lists(c, rng, int32_t(read32(c, rec + HC_POS_Z)));
  c.ram16(HC_SHOT_CANCEL, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  // The shots and players about one hatch's box (as the update computes it).
  const uint32_t k = rng.below(8);
  const uint32_t h = hatch(rec, k);
  const uint32_t n = read16(c, h + HH_NUMBER);
  const int32_t x = int32_t(read32(c, rec + HC_POS_X) + word_shifted(read16(c, HC_HATCH_DX + 2 * n, true)));
  const int32_t y = int32_t(read32(c, rec + HC_POS_Y) + uint32_t(y_offset) + word_shifted(read16(c, HC_HATCH_DY + 2 * n, true)));
  bullet_cases::Box box = {{x - 1024, x + 1024, y - 1536, y + 1536}};
  hitbox_cases::table(c, rng, box);
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  awards_cases::scores(c, rng);
  static constexpr uint16_t TALLIES[] = {0, 0xFFFE, 0xFFFF};
  c.ram16(HC_KILL_TALLY, rng.one_in(3) ? rng.pick(TALLIES) : uint16_t(rng.next()));
  pools::allocation(c, rng, pools::ENEMY_TAIL, HC_WRECK_TYPE);
  // Keep the interpreter's shots out.
  const bool shooting = armed && plane && read16(c, HC_SHOT_CANCEL) == 0;
  for (uint32_t j = 0; j < 8 && shooting; j++) {
    const uint32_t hj = hatch(rec, j);
    const uint16_t shot = read16(c, hj + HH_SHOT);
    const int16_t t = int16_t(read16(c, hj + HH_TIMER));
    if (shot & 0x80 || (t >= 64 && t <= 99)) continue;
    const uint16_t kind = read16(c, HC_SHOT_KINDS + 2 * (shot & 3), true);
    if (kind == HC_KIND_NONE) continue;
    if (kind == HC_KIND_NEAR) {
      const uint32_t nj = read16(c, hj + HH_NUMBER);
      const int32_t dx = int32_t(int16_t(read16(c, HC_HATCH_DX + 2 * nj, true))) * 256;
      const int64_t screen = (int64_t(int32_t(read32(c, rec + HC_POS_X) + uint32_t(dx) - read32(c, HC_CAMERA_X)))) >> 8;
      if (screen >= -108 && screen <= 108) continue;
    }
    c.ram16(hj + HH_SHOT, uint16_t(shot | 0x80));
  }
}

// The timers' frame: the hatch cycle about its end, the difficulty about
// the 104 opening's 12, the players in play or not.
inline void timers(TwinCase &c, TwinRng &rng) {
  const uint32_t rec = carrier(c, rng, true);
  hatches(c, rng, rec);
  static constexpr uint16_t DELAYS[] = {0, 1, 2, 0xFFFF, 0x8000, 0x7FFF, 565, 499};
  c.ram16(rec + HC_DELAY, rng.one_in(2) ? rng.pick(DELAYS) : uint16_t(rng.below(600)));
  static constexpr uint16_t LEVELS[] = {11, 12, 0, 15, 16, 0xFFFF, 0x8000};
  c.ram16(HC_DIFFICULTY, rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(32)));
  c.ram8(HC_IN_PLAY, rng.one_in(4) ? 0 : uint8_t(1 + rng.below(255)));
}

// ---- Body ----

// The carrier with its lists, on the plane or not, its anchored sprites at
// its depth plus `dz`.
inline uint32_t body(TwinCase &c, TwinRng &rng, bool plane, int32_t dz = 0) {
  const uint32_t rec = carrier(c, rng, plane);
  lists(c, rng, int32_t(read32(c, rec + HC_POS_Z)) + dz);
  return rec;
}

// An animation counter of 48 counts: about the frame edges (every 6) and
// the wrap at 48, or any up to 0x7FFE.
inline uint16_t engine_count(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 4, 5, 6, 11, 12, 41, 42, 46, 47, 48, 0x7FFE};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.one_in(8) ? rng.below(0x7FFF) : rng.below(48));
}

// The engine: gated or not about +308's 24, its counters, its y and depth
// fields (about the 0x7F00 that changes its colour), lock-on with the
// target put on the sight now and then, the glow about the depth 0x6000.
inline void engine(TwinCase &c, TwinRng &rng) {
  static constexpr uint32_t DEPTHS[] = {0x7EFF, 0x7F00, 0x7F01, 0, 0xFFFFFF00};
  const uint32_t z = rng.one_in(3) ? rng.pick(DEPTHS) : uint32_t(rng.range(0, 0x30000));
  const uint32_t rec = body(c, rng, rng.one_in(3), 0);
  c.ram32(rec + HC_SCRATCH_Y, z);
  lists(c, rng, int32_t(z));
  c.ram8(rec + HC_GATED, rng.one_in(2) ? 0 : flag(rng));
  static constexpr int16_t GATES[] = {23, 24, 25, 0, -1, 0x7FFF};
  c.ram16(rec + HC_ENGINE_GATE, uint16_t(rng.one_in(2) ? rng.pick(GATES) : int16_t(rng.next())));
  c.ram8(rec + HC_GLOW_COUNT, uint8_t(rng.next()));
  c.ram16(rec + HC_ENGINE_COUNT, engine_count(rng));
  c.ram32(rec + HC_SCRATCH_ATTR, rng.next());
  c.ram32(rec + HC_SCRATCH_X, uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram16(rec + HC_HIT_POINTS, uint16_t(rng.next()));
  c.ram8(rec + HC_LOCKABLE, flag(rng));
  static constexpr uint32_t GLOW[] = {0x5FFF, 0x6000, 0x6001, 0, 0x80000000};
  c.ram32(rec + HC_POS_Z, rng.one_in(2) ? rng.pick(GLOW) : rng.next());
  const locks_cases::Box b = locks_cases::test(c, rng, rec + HC_LOCKS, true);
  const int32_t d = depth_list::divisor(z + 256);
  depth_list::zoom_bytes(c, rng, d);
  if (d > 0 && d < DEPTH_ZOOM_BYTES && rng.one_in(2)) {
    // the engine projected onto the lock test's point, in its zoom row
    c.rom8(DEPTH_ZOOM_TABLE + uint32_t(d), b.row);
    const uint32_t camera = read32(c, HC_CAMERA_X);
    c.ram32(rec + HC_POS_X, camera + uint32_t(int32_t(int16_t(b.x)) * d + rng.range(0, d - 1)));
    const int32_t d3 = int32_t((z >> 8) & 0xFFFF) + 256;
    c.ram32(rec + HC_SCRATCH_X, uint32_t(4096 + int32_t(int16_t(b.y)) * d3 + rng.range(0, d3 - 1)));
  }
}

// The second engine: its counter, position, attribute and frame.
inline void engine2(TwinCase &c, TwinRng &rng) {
  const uint32_t rec = carrier(c, rng, rng.one_in(3));
  const uint32_t z = uint32_t(rng.one_in(4) ? rng.next() : uint32_t(rng.range(0, 0x30000)));
  c.ram32(rec + HC_ENGINE2_Z, z);
  lists(c, rng, int32_t(z));
  c.ram16(rec + HC_ENGINE2_COUNT, engine_count(rng));
  c.ram32(rec + HC_DELAY, uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram32(rec + HC_ENGINE2_ATTR, rng.next());
  c.ram16(rec + HC_ENGINE2_FRAME, uint16_t(rng.next()));
}

// A wing's frame tables (loop, folded, opening and its loop), the carrier
// on the plane or not, the flags, counters about the opening's 48 and 63,
// and the beam's zoom about its 192 with the players about its column.
// A due gun shot (guns on, unfolded, pace & 7 = 0) is the interpreter's:
// the pace then moves off it. `left`: the left wing, whose opening after
// its 63 frames and whose beam are the interpreter's.
inline void wing(TwinCase &c, TwinRng &rng, bool left) {
  const uint32_t rec = body(c, rng, !rng.one_in(3));
  frames(c, rng, left ? HC_LEFT_FRAMES_TABLE : HC_RIGHT_FRAMES_TABLE, 16);
  frames(c, rng, left ? HC_LEFT_FOLDED : HC_RIGHT_FOLDED, 16);
  frames(c, rng, left ? HC_LEFT_OPENING : HC_RIGHT_OPENING, 48);
  frames(c, rng, left ? HC_LEFT_LOOP : HC_RIGHT_LOOP, 16);
  // the wing's mode: guns on, neither guns nor beam, the beam opening or
  // (right wing) the beam on
  const uint32_t mode = rng.below(left ? 3 : 5);
  const uint8_t guns = mode == 0 ? set(rng) : 0;
  const uint8_t request = mode >= 2 || rng.one_in(2) ? set(rng) : 0;
  uint8_t on = mode >= 3 || (mode == 0 && rng.one_in(2)) ? set(rng) : 0;
  const uint8_t folded = rng.one_in(3) ? set(rng) : 0;
  static constexpr uint16_t OPENING[] = {0, 1, 47, 48, 49, 61, 62, 63, 64, 0x7FFF};
  uint16_t open = rng.one_in(2) ? rng.pick(OPENING) : uint16_t(rng.below(63));
  if (left && !guns && request) {
    on = 0;
    if (open >= 63) open = uint16_t(rng.below(63));
  }
  c.ram8(rec + HC_WING_GUNS, guns);
  c.ram8(rec + HC_BEAM_REQUEST, request);
  c.ram8(rec + HC_BEAM_ON, on);
  c.ram8(rec + HC_FOLDED, folded);
  c.ram16(rec + (left ? HC_LEFT_OPEN : HC_RIGHT_OPEN), open);
  c.ram16(rec + (left ? HC_LEFT_FRAMES : HC_RIGHT_FRAMES), uint16_t(rng.next()));
  uint16_t pace = uint16_t(rng.next());
  if (guns && !folded && (pace & 7) == 0) pace = uint16_t(pace | (1 + rng.below(7)));
  c.ram16(rec + HC_GUN_PACE, pace);
  static constexpr uint8_t HIGH[] = {191, 192, 192, 193, 0, 255};
  const uint8_t h = rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(HIGH);
  c.ram16(rec + HC_BEAM_ZOOM, uint16_t(h << 8 | rng.below(256)));
  c.ram32(rec + HC_SCRATCH_ATTR, rng.next());
  c.ram16(HC_SHOT_CANCEL, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  // the beam column's box (as wide as it would be below 192)
  const int32_t x = int32_t(read32(c, rec + HC_POS_X)) + 6656 + 1024;
  const int32_t y = int32_t(read32(c, rec + HC_POS_Y)) - 6144;
  const int32_t half = (255 - h) * 8;
  bullet_cases::Box box = {{x - half, x + half, -0xC000, y}};
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
}

}  // namespace hatch_carrier_cases
