// Cases of the objects on the zoomed ground layer: the layer's origin and
// divisor (0 now and then, quotients that overflow), the camera, the layer
// list near full or not and its sprite offsets, which put the sprite at the
// screen lines the routines test, the lasers locked on the object (striking
// or not) and the lock-on test around where it is drawn.
#pragma once

#include <initializer_list>

#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/zoomed_layer.h"

namespace zoomed_layer_cases {

// A 24.8 value on the layer: divided by the divisor as the 68k divides (an
// overflowing quotient keeps the value), the value itself at divisor 0.
inline int16_t projected(int32_t v, int16_t s) {
  if (s == 0) return int16_t(v);
  int32_t q = v / s;
  return q < -32768 || q > 32767 ? int16_t(v) : int16_t(q);
}

// The layer's origin and divisor, the camera; returns the divisor. With
// `nonzero` the divisor is never 0 and never negative.
inline int16_t layer(TwinCase &c, TwinRng &rng, bool nonzero) {
  c.ram32(ZL_CAMERA_Y, uint32_t(rng.range(-0x100000, 0x100000)));
  c.ram32(ZL_CAMERA_X, uint32_t(rng.range(-0x100000, 0x100000)));
  c.ram32(ZL_ORIGIN_Y, uint32_t(rng.range(-0x100000, 0x100000)));
  static constexpr int16_t SCALES[] = {0, 1, 2, 3, 256, -2, 0x7FFF};
  int16_t s = rng.one_in(2) ? rng.pick(SCALES) : int16_t(rng.range(1, 0x300));
  if (nonzero && s <= 0) s = int16_t(rng.range(1, 0x300));
  c.ram16(ZL_SCALE, uint16_t(s));
  return s;
}

// An object record of the enemy pool in a4, in use, with its world
// position (now and then far out, where the quotients overflow), colour
// and sprite.
inline uint32_t object(TwinCase &c, TwinRng &rng) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram16(rec + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  c.ram32(rec + OBJ_POS_X, rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x200000, 0x200000)));
  c.ram32(rec + ZL_GROUND_Y, rng.one_in(8) ? rng.next() : uint32_t(rng.range(-0x200000, 0x200000)));
  for (uint32_t f : {OBJ_POS_Y, OBJ_POS_Z}) c.ram32(rec + f, rng.next());
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.ram32(rec + ZL_SPRITE, 0x0C0000 | (rng.next() & 0xFFFE));
  return rec;
}

// A screen line: one of `edges` (the lines a routine tests and their
// neighbours) or any on or near the screen.
inline int16_t line(TwinRng &rng, std::initializer_list<int> edges) {
  if (rng.one_in(2)) return int16_t(*(edges.begin() + rng.below(uint32_t(edges.size()))));
  return int16_t(rng.range(-300, 300));
}

// The value of `bytes` bytes at addr as the case last wrote them.
inline uint32_t written(const TwinCase &c, uint32_t addr, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++)
    for (auto [at, b] : c.ram)
      if (at == addr + uint32_t(i)) v = (v & ~(0xFFu << (8 * (bytes - 1 - i)))) | uint32_t(b) << (8 * (bytes - 1 - i));
  return v;
}

// The layer-3 sprite offsets that draw layer point (lx, ly) at screen y
// `sy`, x anywhere near the screen; returns the screen point.
struct Point {
  int16_t x, y;
};
inline Point offsets_for(TwinCase &c, TwinRng &rng, int16_t lx, int16_t ly, int16_t sy) {
  int16_t sx = int16_t(rng.range(-200, 200));
  const uint32_t block = LAYER_BLOCK + 3 * LAYER_BLOCK_STEP;
  c.ram16(block + LAYER_SPRITE_OFFSET_X, uint16_t(sx - lx));
  c.ram16(block + LAYER_SPRITE_OFFSET_Y, uint16_t(sy - ly));
  return {sx, sy};
}

// The layer list (empty to full) and the sprite offsets that draw the
// layer point (lx, ly) at screen y `sy`, x anywhere near the screen.
// Returns the screen point (the list may refuse it: then 2047 both).
inline Point drawn_at(TwinCase &c, TwinRng &rng, int16_t lx, int16_t ly, int16_t sy) {
  emitter_cases::offset(c, rng, 3);
  return offsets_for(c, rng, lx, ly, sy);
}

// No laser locked on the lock area at `area` strikes: no masks, no strike
// words, or nobody targetable.
inline void no_strike(TwinCase &c, TwinRng &rng, uint32_t area) {
  switch (rng.below(3)) {
    case 0:
      c.ram8(area, 0);
      c.ram8(area + LOCK_MASK_2, 0);
      break;
    case 1:
      for (int p = 0; p < 2; p++)
        for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, 0);
      break;
    default: c.ram8(PLAYERS_TARGETABLE, 0); break;
  }
}

// The lasers on the object's lock area (+60) and the lock-on test of zoom
// row `row`, column `column` about the screen point; with `strike` locked
// lasers may strike.
inline void lasers(TwinCase &c, TwinRng &rng, uint32_t rec, Point at, uint8_t row, uint32_t column, bool strike) {
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, row);
  sizes[column] = uint16_t(rng.below(128));
  c.rom16(ZOOM_ROWS + ZOOM_ROW_BYTES * row + 2 * column, sizes[column]);
  if (!rng.one_in(4)) locks_cases::sight_about(c, rng, at.x, at.y, uint16_t(sizes[column] / 2));
  if (!strike) no_strike(c, rng, rec + LOCK_AREA);
}

// A ground object drawn from its layer point: the layer, the object with a
// layer point of its own (projected from its position, or any), drawn at
// screen y `sy`, and its lasers (lock size `column`).
inline uint32_t drawn(TwinCase &c, TwinRng &rng, int16_t sy, uint32_t column, bool strike) {
  layer(c, rng, false);
  uint32_t rec = object(c, rng);
  int16_t lx = int16_t(rng.next()), ly = int16_t(rng.next());
  c.ram16(rec + ZL_LAYER_X, uint16_t(lx));
  c.ram16(rec + ZL_LAYER_Y, uint16_t(ly));
  Point at = drawn_at(c, rng, lx, ly, sy);
  lasers(c, rng, rec, at, 0, column, strike);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return rec;
}

// The request routine an object names: either of the two layer requests.
inline uint32_t request(TwinRng &rng) { return rng.one_in(2) ? ZL_LAYER_REQUEST : ZL_LAYER_REQUEST_B; }

}  // namespace zoomed_layer_cases

namespace zoomed_layer_cases {

// The debris pieces' state words: all free, all active, the first k free,
// or each either way; free ones of any negative long, active ones 0 or now
// and then another non-negative word.
inline void pieces(TwinCase &c, TwinRng &rng, uint32_t rec) {
  uint32_t kind = rng.below(4), k = rng.below(17);
  for (uint32_t i = 0; i < 16; i++) {
    bool free = kind == 0 ? true : kind == 1 ? false : kind == 2 ? i < k : rng.one_in(2);
    uint32_t at = rec + ZL_PIECES + ZL_PIECE_BYTES * i;
    if (free)
      c.ram32(at, rng.one_in(3) ? 0xFFFFFFFF : rng.one_in(2) ? 0x80000000 : rng.next() | 0x80000000);
    else
      c.ram32(at, (rng.one_in(3) ? uint32_t(rng.below(0x8000)) << 16 : 0) | (rng.next() & 0xFFFF));
    for (uint32_t f = 4; f < ZL_PIECE_BYTES; f += 4) c.ram32(at + f, rng.next());
  }
}

// R rotated right by n (modulo 32), as the 68k rotates.
inline uint32_t ror(uint32_t r, uint32_t n) {
  n &= 31;
  return n ? r >> n | r << (32 - n) : r;
}

// An offset scaled by a shift word as the piece placement scales it.
inline int32_t scaled(int32_t v, uint16_t s) {
  int16_t w = int16_t(s);
  if (w == 0) return v;
  if (w > 0) return (w & 63) >= 32 ? 0 : int32_t(uint32_t(v) << (w & 63));
  uint32_t n = uint16_t(-w) & 63;
  return v >> (n > 31 ? 31 : n);
}

// A shift word: mostly the destruction's 1, none, left or right by a few,
// by 32 or more either way.
inline uint32_t shift(TwinRng &rng) {
  static constexpr int16_t SHIFTS[] = {1, 1, 1, 0, 2, -1, -3, 31, 32, 40, 64, -31, -32, -40, -0x8000};
  return (rng.next() & 0xFFFF0000) | uint16_t(rng.one_in(4) ? int16_t(rng.next()) : rng.pick(SHIFTS));
}

}  // namespace zoomed_layer_cases

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/hitbox_cases.h"

namespace zoomed_layer_cases {

// The rising enemy's record in the enemy pool, in use, with its speeds and
// animation: vx at the damping's edges (31, -1, 32) or any, the frame speed
// at its floor 8192 or above it.
inline uint32_t riser(TwinCase &c, TwinRng &rng) {
  uint32_t rec = object(c, rng);
  static constexpr int32_t VX[] = {31, -1, 32, -32, 0, -736, 736, 33, -33};
  c.ram32(rec + OBJ_VEL_X, uint32_t(rng.one_in(2) ? rng.pick(VX) : rng.range(-0x1000, 0x1000)));
  c.ram32(rec + OBJ_VEL_Y, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(rec + OBJ_VEL_Z, rng.next());
  static constexpr int32_t SPEEDS[] = {0xC000, 8192, 8192 + 288, 8192 + 287, 8192 + 289, 0, -1};
  c.ram32(rec + RE_FRAME_SPEED, uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(0, 0x10000)));
  c.ram32(rec + RE_FRAME_ACCUM, rng.next());
  c.ram8(rec + RE_HIT_TOGGLE, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : rng.next()));
  c.ram8(rec + RE_HIT_NOW, uint8_t(rng.next()));
  c.ram16(rec + ZL_HIT_POINTS, uint16_t(rng.range(256, 0x7FFF)));
  return rec;
}

// Hit points that lasers alone cannot take below 0, now and then exactly
// what one striking laser takes.
inline void laser_proof(TwinCase &c, TwinRng &rng, uint32_t rec) {
  if (!rng.one_in(8)) return;
  c.ram8(rec + LOCK_AREA, 0x01);
  c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);
  c.ram16(lasers_cases::laser(0, 0) + LASER_STRIKE, 0x4000);
  c.ram8(PLAYERS_TARGETABLE, 1);
  c.ram16(rec + ZL_HIT_POINTS, 16);
}

// The distance table's bytes for the players' screen points: any, or all
// one value about the start distance 176 (at the smallest scale the
// distance is twice the byte), so that both players are as far.
inline void distances(TwinCase &c, TwinRng &rng) {
  direction_tables(c, rng, {0xB804});
  if (rng.one_in(2)) return;
  static constexpr uint8_t NEAR_START[] = {87, 88, 86, 89, 0};
  uint8_t b = rng.pick(NEAR_START);
  for (uint32_t i = 0; i < 64 * 64; i++) c.rom8(0xB9E0 + 2 * i + 1, b);
}

// The sound gate closed: no sound may be requested.
inline void silent(TwinCase &c, TwinRng &rng) {
  c.ram8(ZL_GAME_FLAGS, uint8_t(rng.next() & 0x7F));
  uint8_t a = uint8_t(rng.next()), g = uint8_t(rng.next());
  if (rng.one_in(2)) a = 0; else g = 0;
  c.ram8(ZL_ATTRACT_SOUND, a);
  c.ram8(ZL_ATTRACT_GATE, g);
}

// The rising enemy waiting on layer 3 at the entry screen point, its layer
// point and zoom, drawn at screen y `sy` through the zoomed layer request,
// locked on through the zoom word's row, the players around it; a start
// is possible only with the sound gate closed.
inline void waiting(TwinCase &c, TwinRng &rng, uint32_t rec, int16_t sy, bool lasers_may_kill) {
  layer(c, rng, false);
  int16_t lx = int16_t(rng.next()), ly = int16_t(rng.next());
  c.ram16(rec + ZL_LAYER_X, uint16_t(lx));
  c.ram16(rec + ZL_LAYER_Y, uint16_t(ly));
  uint16_t zoom = uint16_t(rng.next());
  c.ram16(rec + RE_ZOOM, zoom);
  Point at = drawn_at(c, rng, lx, ly, sy);
  lasers(c, rng, rec, at, uint8_t(zoom), 4, true);
  if (lasers_may_kill) laser_proof(c, rng, rec);
  int16_t ex = int16_t(rng.range(-150, 150)), ey = line(rng, {111, 112, 0, -100});
  c.ram16(rec + OBJ_SCREEN_X, uint16_t(ex));
  c.ram16(rec + OBJ_SCREEN_Y, uint16_t(ey));
  for (uint32_t p : {ZL_PLAYER_1, ZL_PLAYER_2}) {
    c.ram16(p + PLAYER_SCREEN_X, uint16_t(ex + rng.range(-40, 40)));
    c.ram16(p + PLAYER_SCREEN_Y, uint16_t(ey + rng.range(-40, 40)));
  }
  distances(c, rng);
  static constexpr uint8_t MASKS[] = {0, 1, 2, 3, 0xFC, 0xFF};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(MASKS));
  if (ey <= 111) silent(c, rng);
}

// The shots and the ships about the plane box (x +- 0x2C00, y +- 4096) and
// the body box (half sizes at +40 / +44); each shot's amount at most
// `amount`.
inline void plane_shots(TwinCase &c, TwinRng &rng, uint32_t rec, int32_t x, int32_t y, uint32_t amount) {
  bullet_cases::Box box = {{x - 0x2C00, x + 0x2C00, y - 4096, y + 4096}};
  hitbox_cases::table(c, rng, box);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, uint16_t(rng.below(4) << 14 | rng.below(amount + 1)));
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  c.ram32(rec + RE_HALF_W, uint32_t(rng.one_in(2) ? 7168 : rng.range(0, 0x3000)));
  c.ram32(rec + RE_HALF_H, uint32_t(rng.one_in(2) ? 6144 : rng.range(0, 0x3000)));
}

// The rising enemy at the players' plane: drawn flat at screen y `sy`
// after its motion, over the flat list near full or not, the shots and
// ships about it, each shot taking at most `amount`.
inline void at_plane(TwinCase &c, TwinRng &rng, uint32_t rec, int16_t sy, uint32_t amount) {
  emitter_cases::list(c, rng, FLAT_LIST_F_END, FLAT_LIST_G_END);
  uint32_t camera = uint32_t(rng.range(-0x100000, 0x100000));
  c.ram32(ZL_CAMERA_X, camera);
  int32_t vy = int32_t(rng.range(-0x400, 0x400));
  c.ram32(rec + OBJ_VEL_Y, uint32_t(vy));
  int32_t y = sy * 256 + int32_t(rng.below(256));
  c.ram32(rec + OBJ_POS_Y, uint32_t(y - vy));
  int32_t x = int32_t(camera) + rng.range(-0x10000, 0x10000);
  c.ram32(rec + OBJ_POS_X, uint32_t(x));
  c.ram32(rec + OBJ_POS_Z, rng.one_in(2) ? 0 : rng.next());
  plane_shots(c, rng, rec, x, y, amount);
  lasers_cases::strikes(c, rng);
  lasers_cases::lock_area(c, rng, rec + LOCK_AREA);
  if (rng.one_in(2)) c.ram8(rec + LOCK_AREA + LOCK_MASK_2, 0);
  hitbox_cases::targetable(c, rng);
}

}  // namespace zoomed_layer_cases

namespace zoomed_layer_cases {

// The layer-3 list with room for `room` more requests, its count in step.
inline void layer_list_with_room(TwinCase &c, TwinRng &rng, uint32_t room) {
  const uint32_t at = LAYER_OFFSETS + 3 * LAYER_LISTS_STEP;
  uint32_t entries = rng.below(LAYER_LIST_CAPACITY - room + 1);
  if (rng.one_in(3)) entries = LAYER_LIST_CAPACITY - room;
  c.ram32(at, at + LIST_RECORDS + REQUEST_BYTES * entries);
  c.ram16(at + LIST_COUNT, uint16_t(entries - 1));
}

// How a living pod's frame ends when nothing wrecks it: its reload still
// running (reaching 0 or not), or run out with one later test failing:
// the distance (103), the height (at its limit), the width (113 either
// side or beyond) or the aim (13 either way, the edges of the others
// passing).
enum class PodEnd { reloading, near, low, wide, off_aim };

// The gun pods' frame: the carrier on layer 3 (wrecked, done or whole),
// each pod destroyed before, struck (to exactly 0 or through it, scored
// and exploding) or not, aiming this frame (a wrapping counter) or not,
// and kept from firing by one of its tests. The players, the lock-on
// test, the kill award and the effect pool; the sound gate closed.
inline void pods(TwinCase &c, TwinRng &rng) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::LARGE_POOL);
  c.ram16(rec + OBJ_TYPE, uint16_t(1 + rng.below(0xFFFF)));
  lasers_cases::kill(c, rng);
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, GP_EXPLOSION);
  c.ram32(ZL_SCROLL_DY, uint32_t(rng.range(-0x400, 0x400)));
  c.ram16(ZL_KILL_TALLY, uint16_t(rng.next()));
  c.ram16(ZL_FRAME_PARITY, uint16_t(rng.below(2)));
  static constexpr uint16_t LEVELS[] = {0, 4, 1, 15};
  uint16_t level = rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(16));
  c.ram16(ZL_DIFFICULTY, level);
  static constexpr uint8_t WRECKS[] = {0, 0, 0, 0x80, 0xFF, 0x01, 0x7F};
  uint8_t wreck = rng.pick(WRECKS);
  c.ram8(rec + GP_DESTROYED, wreck);
  uint16_t frame = uint16_t(rng.one_in(2) ? rng.next() & ~0x1Fu : rng.next());
  c.ram16(rec + GP_FRAME, frame);
  uint32_t seed = rng.next(), r = rng.next();
  c.ram32(ZL_RNG, r);
  c.ram32(rec + GP_SEED, seed);
  if ((frame & 0x1F) == 0) seed = r;
  for (uint32_t f : {uint32_t(OBJ_POS_X), uint32_t(OBJ_POS_Y), uint32_t(OBJ_POS_Z)})
    c.ram32(rec + f, uint32_t(rng.range(-0x400000, 0x400000)));
  int16_t lx = int16_t(rng.range(-0x2000, 0x2000)), ly = int16_t(rng.range(-0x2000, 0x2000));
  c.ram16(rec + ZL_LAYER_X, uint16_t(lx));
  c.ram16(rec + ZL_LAYER_Y, uint16_t(ly));
  layer_list_with_room(c, rng, 4);
  int16_t dx = int16_t(rng.range(-0x400, 0x400)), dy = int16_t(rng.range(-0x400, 0x400));
  const uint32_t block = LAYER_BLOCK + 3 * LAYER_BLOCK_STEP;
  c.ram16(block + LAYER_SPRITE_OFFSET_X, uint16_t(dx));
  c.ram16(block + LAYER_SPRITE_OFFSET_Y, uint16_t(dy));
  locks_cases::test(c, rng, rec + GP_PODS + GP_LOCK, true);
  silent(c, rng);
  std::array<uint16_t, 32> sizes = locks_cases::zoom_row(c, rng, 0);
  direction_tables(c, rng, {0xB804, 0xA71C, 0xA92E, 0xAB78, 0xADA8});
  static constexpr uint8_t MASKS[] = {1, 2, 3, 0xFF};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(MASKS));
  bool struck_one = false;
  for (uint32_t k = 0; k < 4; k++) {
    const uint32_t pod = rec + GP_PODS + GP_POD_BYTES * k;
    bool gone = rng.one_in(6);
    static constexpr uint16_t COUNTS[] = {7, 7, 0, 1, 6};
    uint16_t state = gone ? uint16_t(rng.one_in(2) ? 0xFFFF : 0x8000 | rng.next()) : rng.pick(COUNTS);
    c.ram16(pod + GP_STATE, state);
    lasers_cases::lock_area(c, rng, pod + GP_LOCK);
    for (uint32_t f = 2; f < GP_POD_BYTES; f += 2) c.ram16(pod + f, uint16_t(rng.next()));
    c.ram16(pod + GP_HP, uint16_t(rng.range(256, 0x7FFF)));
    c.ram16(pod + GP_DISTANCE, uint16_t(rng.range(0, 300)));
    if (gone) continue;
    // One pod now and then struck by a single laser: 15 hit points go
    // through 0 (destroyed), 16 reach it and survive.
    bool struck = !struck_one && rng.one_in(3);
    if (struck) {
      struck_one = true;
      for (uint32_t j = 0; j < 4; j++) {
        const uint32_t other = rec + GP_PODS + GP_POD_BYTES * j;
        if (j != k) c.ram8(other + GP_LOCK, uint8_t(rng.next() & 0xFE));
      }
      c.ram8(pod + GP_LOCK, 0x01);
      c.ram8(pod + GP_LOCK + 2, 0);
      c.ram16(lasers_cases::laser(0, 0) + LASER_STRIKE, 0x4000);
      c.ram8(PLAYERS_TARGETABLE, 1);
      c.ram16(pod + GP_HP, rng.one_in(2) ? 15 : 16);
    }
    bool destroyed = struck && written(c, pod + GP_HP, 2) == 15;
    if (wreck & 0x80 || destroyed || wreck) {
      c.ram16(pod + GP_OFFSET_X, uint16_t(rng.range(-200, 200)));
      c.ram16(pod + GP_OFFSET_Y, uint16_t(rng.range(-200, 200)));
      continue;
    }
    // The firing test: the seed turns once for each pod that reaches it.
    seed = ror(seed, 8);
    uint16_t take = uint16_t(16 * level + 256 + (seed & 0xFF));
    bool aims = state == 7;
    PodEnd end = PodEnd(rng.below(aims ? 3 : 5));
    if (aims && end == PodEnd::near) end = PodEnd::wide;
    int16_t limit = int16_t(-4 * level - 16);
    int16_t sx = int16_t(rng.range(-112, 112)), sy = int16_t(rng.range(limit + 1, 151));
    if (rng.one_in(3)) sx = rng.one_in(2) ? -112 : 112;
    if (rng.one_in(3)) sy = int16_t(limit + 1);
    switch (end) {
      case PodEnd::reloading:
        c.ram16(pod + GP_RELOAD, uint16_t(take + (rng.one_in(2) ? 0 : rng.below(0x4000))));
        sx = int16_t(rng.range(-200, 200)), sy = int16_t(rng.range(-200, 200));
        break;
      case PodEnd::near:
        c.ram16(pod + GP_DISTANCE, uint16_t(rng.one_in(2) ? 103 : rng.below(104)));
        break;
      case PodEnd::low: sy = rng.one_in(2) ? limit : int16_t(rng.range(-200, limit)); break;
      case PodEnd::wide: sx = rng.one_in(2) ? int16_t(rng.one_in(2) ? 113 : -113) : int16_t(rng.range(114, 400)); break;
      case PodEnd::off_aim: {
        sy = int16_t(rng.range(152, 200));
        c.ram16(pod + GP_DISTANCE, uint16_t(rng.one_in(2) ? 104 : rng.range(104, 0x7FFF)));
        uint8_t heading = uint8_t(rng.next());
        c.ram8(pod + GP_HEADING, heading);
        int off = rng.one_in(2) ? (rng.one_in(2) ? 13 : -13) : rng.range(13, 243);
        c.ram8(pod + GP_AIM, uint8_t(heading + off));
        break;
      }
    }
    if (end != PodEnd::reloading) c.ram16(pod + GP_RELOAD, uint16_t(take - 1 - (rng.one_in(2) ? 0 : rng.below(0x100))));
    c.ram16(pod + GP_OFFSET_X, uint16_t(sx - lx - dx));
    c.ram16(pod + GP_OFFSET_Y, uint16_t(sy - ly - dy));
    if (k == 0) locks_cases::sight_about(c, rng, sx, sy, uint16_t(sizes[2] / 2));
  }
  for (uint32_t p : {ZL_PLAYER_1, ZL_PLAYER_2}) {
    c.ram16(p + PLAYER_SCREEN_X, uint16_t(rng.range(-200, 200)));
    c.ram16(p + PLAYER_SCREEN_Y, uint16_t(rng.range(-250, 250)));
  }
}

}  // namespace zoomed_layer_cases
