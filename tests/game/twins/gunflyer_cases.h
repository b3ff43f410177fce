// Cases of the gun flyer's routines: its record in the enemy pool, its
// motion, its aim at a player, and the tables its routines read.
#pragma once

#include "tests/game/twins/animation.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/ground_cases.h"
#include "tests/game/twins/gunflyer.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/sine_cases.h"
#include "tests/game/twins/twin.h"

namespace gunflyer_cases {

// The flyer's record: any of the enemy pool's, in a4.
inline uint32_t record(TwinCase &c, TwinRng &rng) {
  c.a[4] = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  return c.a[4];
}

// A velocity or speed word: still, slow either way, the edges of the word,
// or any.
inline uint32_t velocity(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00007FFF, 0xFFFF8000};
  switch (rng.below(4)) {
    case 0: return rng.pick(EDGES);
    case 1: return rng.next();
    default: return uint32_t(rng.range(-0x1000, 0x1000));
  }
}

// The sine table, the position and velocity of the flyer at a4, its speed
// and its heading.
inline void motion(TwinCase &c, TwinRng &rng) {
  trig::table(c, rng);
  uint32_t at = c.a[4];
  c.ram32(at + GF_POS_X, rng.next());
  c.ram32(at + GF_POS_Y, rng.next());
  c.ram32(at + GF_VEL_X, velocity(rng));
  c.ram32(at + GF_VEL_Y, velocity(rng));
  c.ram32(at + GF_SPEED, velocity(rng));
  c.ram16(at + GF_HEADING, uint16_t(rng.next()));
}

// The flyer's target, player 1 or 2, at a distance that the direction and
// distance routines take in every size class (with their tables), from the
// flyer's position.
inline void target(TwinCase &c, TwinRng &rng) {
  uint32_t at = c.a[4], player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  TwinCase points{};  // the two points, as the direction routines' cases make them
  for (int i = 0; i < 4; i++) points.d[i] = rng.next();
  direction_case(points, rng, PointForm::longs, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  c.rom.insert(c.rom.end(), points.rom.begin(), points.rom.end());
  c.ram32(at + GF_TARGET, player);
  c.ram32(at + GF_POS_X, points.d[0]);
  c.ram32(at + GF_POS_Y, points.d[1]);
  c.ram32(player + PLAYER_POS_X, points.d[2]);
  c.ram32(player + PLAYER_POS_Y, points.d[3]);
}

// The gun's aim: its clock mostly just before a new direction, the turret at,
// near or anywhere from the direction it turns to.
inline void aim(TwinCase &c, TwinRng &rng) {
  uint32_t at = c.a[4];
  c.ram16(at + GF_AIM_CLOCK, uint16_t(rng.one_in(3) ? rng.next() : (rng.next() & ~7u) | (rng.one_in(2) ? 7 : 0)));
  uint8_t dir = uint8_t(rng.next());
  c.ram8(at + GF_AIM_DIR, dir);
  uint16_t angle = uint16_t(dir << 8 | 0x80);
  switch (rng.below(3)) {
    case 0: angle = uint16_t(angle + rng.range(-0x300, 0x300)); break;
    case 1: angle = uint16_t(rng.next()); break;
    default: break;
  }
  c.ram16(at + GF_GUN_ANGLE, angle);
}

// A screen coordinate of the flyer: at and beside the edges of the box it
// leaves (216 across, 256 along, and the lock tail's 160 and 176), near the
// middle row that it fires from, or anywhere near the screen.
inline int32_t screen(TwinRng &rng, int32_t edge) {
  static constexpr int32_t EDGES[] = {0, 96, 97, 160, 161, 176, 177};
  switch (rng.below(4)) {
    case 0: return (rng.one_in(2) ? -1 : 1) * (edge + rng.range(-1, 1));
    case 1: return (rng.one_in(2) ? -1 : 1) * rng.pick(EDGES);
    default: return rng.range(-edge - 24, edge + 24);
  }
}

// The lock test's players: in the game or not, locking or not, their sights
// over the whole screen, none of it or anywhere, and the lasers and sound
// of their locks.
inline void lockers(TwinCase &c, TwinRng &rng) {
  for (int p = 0; p < 2; p++) {
    uint32_t at = locks_cases::player(p);
    c.ram16(p ? IN_GAME_2 : IN_GAME_1, rng.one_in(4) ? 0 : 0xFFFF);
    c.ram8(at + NO_LOCK, rng.one_in(4) ? 0xFF : 0);
    static constexpr int16_t WHOLE[] = {-0x7FFF, 0x7FFF, -0x7FFF, 0x7FFF};
    for (uint32_t i = 0; i < 4; i++) {
      int16_t w = rng.one_in(2) ? WHOLE[i] : rng.one_in(2) ? 0x7FFF : int16_t(rng.range(-300, 300));
      c.ram16(at + SIGHT_LEFT + 2 * i, uint16_t(w));
    }
    locks_cases::lock(c, rng, p);
  }
}

// The world the flyer at a4 meets: shots around its box (which leave it
// alive), lasers locked on it (none striking), the flat, depth and ground
// lists, layer 3 and its tiles under the flyer's shadow, whose depth is
// \p shadow, the players it aims at and locks on, and the ROM tables of
// its sprites. The flyer is at \p z, placed on or near the screen.
struct Place {
  uint32_t x, y;
  int32_t camera;
  ground::Probe probe;
};
// A central flyer stays within 100 pixels of the screen's middle.
inline Place scene(TwinCase &c, TwinRng &rng, uint32_t z, int32_t shadow, bool central = false) {
  using namespace ground;
  int32_t camera = object(c, rng);
  uint32_t at = c.a[4];
  int32_t sx = central ? rng.range(-100, 100) : screen(rng, 216), sy = central ? rng.range(-100, 100) : screen(rng, 256);
  uint32_t x = uint32_t(camera + sx * 256 + int32_t(rng.below(256))), y = uint32_t(sy * 256 + int32_t(rng.below(256)));
  c.ram32(at + GF_POS_X, x);
  c.ram32(at + GF_POS_Y, y);
  c.ram32(at + GF_POS_Z, z);
  c.ram16(at + GF_ATTR, uint16_t(rng.next()));
  c.ram16(at + GF_HEADING, uint16_t(rng.next()));
  c.ram16(at + GF_GUN_ANGLE, uint16_t(rng.next()));
  c.ram16(at + GF_GUN_FRAME, uint16_t(rng.below(12)));
  for (uint32_t i = 0; i < 3; i++) c.rom32(GF_GUN_SETS + 4 * i, 0x000C1000 + 2 * rng.below(0x1000));
  for (uint32_t i = 0; i < 8; i++) {
    c.rom16(GF_EFFECT_DIRS + 2 * i, uint16_t(rng.next()));
    c.rom16(GF_EFFECT_DYS + 2 * i, uint16_t(rng.next()));
  }
  trig::table(c, rng);

  // Shots: hit points that survive any damage, or no shot at all.
  int32_t w = rng.range(0, 0x1800), h = rng.range(0, 0x1800);
  c.ram32(at + GF_HALF_W, uint32_t(w));
  c.ram32(at + GF_HALF_H, uint32_t(h));
  bullet_cases::Box box = {{int32_t(x) - w, int32_t(x) + w, int32_t(y) - h, int32_t(y) + h}};
  hitbox_cases::table(c, rng, box);
  hitbox_cases::targetable(c, rng);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
  if (rng.one_in(4)) {
    c.ram16(SHOT_BOX_COUNT, 0xFFFF);
    c.ram16(at + GF_HIT_POINTS, uint16_t(rng.next()));
  } else {
    c.ram16(at + GF_HIT_POINTS, uint16_t(rng.range(DAMAGE_AMOUNT, 0x7FFF)));
  }
  static constexpr uint8_t FLASHES[] = {0xFF, 0x80, 0, 1, 2, 0x7F};
  c.ram8(at + GF_HIT_FLASH, rng.pick(FLASHES));

  // Lasers locked on it, none striking; the players that lock on.
  lasers_cases::lock_area(c, rng, at + GF_LOCKS);
  lasers_cases::strikes(c, rng);
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, 0);
  lockers(c, rng);

  // The lists and layer 3 under the shadow.
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  depth_list::list(c, rng);
  depth_list::zoom_bytes(c, rng, depth_list::divisor(z));
  c.ram32(layer(3) + LAYER_Z, uint32_t(shadow - window_offset(rng)));
  c.ram8(layer(3) + LAYER_ACTIVE, rng.one_in(10) ? 0 : uint8_t(rng.range(1, 255)));
  list_fill(c, rng, 3);
  int16_t s = divisor(rng, true);
  c.ram16(layer(3) + LAYER_SCALE, uint16_t(s));
  zoom_byte(c, rng, s);
  Probe probe = probe_settings(c, rng, 3);
  Point p = project(int32_t(x) - camera, int32_t(y), s);
  tiles(c, rng, 3, probe, p.x, p.y, rng.one_in(2));

  // The animation record of its effect sprite.
  animation::record(c, rng, at + GF_ANIM, 0x41E000);
  return {x, y, camera, probe};
}

// A depth below the player plane, where its sprites are drawn at depth.
inline uint32_t below_plane(TwinRng &rng) {
  return rng.one_in(8) ? uint32_t(rng.range(0, 0x7F0000)) : uint32_t(rng.range(0, 0x30000));
}

// The sprites at depth of the flyer at \p at and depth \p z, with room in
// the depth list: where its body lands on the screen, the tiles of layer 3
// there covering it or not while it hides under them (\p hidden_ok: the
// caller's routine may meet a hidden flyer), and the box it frees itself
// outside of, set only when the routine may take it there (\p outside_ok)
// or the flyer stays well inside.
inline void at_depth(TwinCase &c, TwinRng &rng, Place at, uint32_t z, bool hidden_ok, bool outside_ok) {
  uint32_t a4 = c.a[4];
  int16_t count = int16_t(rng.range(-1, DEPTH_LAST - 8));
  c.ram16(DEPTH_COUNT, uint16_t(count));
  c.ram32(DEPTH_KEY_PTR, 0x405800u + 4u * uint32_t(count + 1));
  c.ram32(DEPTH_REQUEST_PTR, 0x406000u + REQUEST_BYTES * uint32_t(count + 1));
  depth_list::zoom_bytes(c, rng, depth_list::divisor(z + 256));  // the effect sprite's
  int16_t d = depth_list::divisor(z);
  int16_t sx = OFF_SCREEN, sy = OFF_SCREEN;
  if (d > 0) sx = ground::divs_low(int32_t(at.x - uint32_t(at.camera)), d), sy = ground::divs_low(int32_t(at.y), d);
  bool hidden = hidden_ok && rng.one_in(2);
  c.ram8(a4 + GF_UNDER_TILES, hidden ? 0xFF : 0);
  if (hidden) ground::tiles(c, rng, 3, at.probe, sx, sy, rng.one_in(2));
  // Inside by a margin: the flyer may move a few pixels before it is drawn.
  bool inside = uint16_t(sy + 160) <= 320 && uint16_t(sx + 144) <= 288;
  c.ram8(a4 + GF_FREE_OUTSIDE, rng.one_in(2) && (outside_ok || inside) ? 0xFF : 0);
}

// The aimed shot of the flyer at \p from: its fire clock on or off, at
// multiples of 8 or 16 mostly, both fire masks, the random bit, and a
// target near or far apart. With a player in play no shot is due (firing
// is the interpreter's): the clock is off or odd.
inline void shot(TwinCase &c, TwinRng &rng, Place from) {
  uint32_t at = c.a[4];
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804});
  uint32_t player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  c.ram32(at + GF_TARGET, player);
  int32_t reach = rng.one_in(6) ? 9000 : 300;
  c.ram32(player + PLAYER_POS_X, from.x + uint32_t(rng.range(-reach, reach) * 256));
  c.ram32(player + PLAYER_POS_Y, from.y + uint32_t(rng.range(-reach, reach) * 256));
  uint8_t high = rng.one_in(4) ? uint8_t(0x80 | rng.next()) : uint8_t(rng.below(0x80));
  uint8_t low = uint8_t(rng.one_in(4) ? rng.next() : rng.below(33) & ~7u);
  bool in_play = rng.one_in(4);
  if (in_play) low |= 1;
  c.ram8(at + GF_FIRE_CLOCK, high);
  c.ram8(at + GF_FIRE_CLOCK + 1, low);
  c.ram8(GF_PLAYERS_IN_PLAY, in_play ? uint8_t(rng.range(1, 255)) : 0);
  c.ram16(GF_DIFFICULTY, uint16_t(rng.next()));
  c.ram8(GF_RNG_F9, uint8_t(rng.next()));
}

// A depth of a hidden flyer's climb: above 0x7F00 (still climbing), or
// at and below it.
inline uint32_t climb_depth(TwinRng &rng, bool climbing) {
  static constexpr uint32_t EDGES[] = {0x7F00, 0x7F01, 0x8000, 0x7EFF, 0};
  uint32_t z = rng.one_in(3) ? rng.pick(EDGES) : uint32_t(rng.range(0, 0x18000));
  if (climbing != (z > 0x7F00)) z = climbing ? 0x7F01 + rng.below(0x10000) : rng.below(0x7F01);
  return z;
}

// The fields the flyer's states read beyond the scene's: timers at their
// edges, phase, side, course, locks clear, a hidden flyer's row and the
// scroll, the effect sprite off, and velocities and speed \p small (a few
// pixels a frame) or any.
inline void fields(TwinCase &c, TwinRng &rng, bool small) {
  uint32_t at = c.a[4];
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 3, 10, 24, 40, 0xFFFF};
  c.ram16(at + GF_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
  c.ram16(at + GF_PHASE, uint16_t(rng.next()));
  c.ram8(at + GF_SIDE, rng.one_in(2) ? 0 : 0xFF);
  static constexpr uint8_t COURSES[] = {0x30, 0x40, 0x50, 0xC0};
  c.ram8(at + GF_COURSE, rng.one_in(2) ? rng.pick(COURSES) : uint8_t(rng.next()));
  c.ram16(at + GF_LOCKED, 0);
  c.ram8(at + GF_EFFECT_ON, 0);
  c.ram8(at + GF_SPAWN_64, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  for (uint32_t field : {GF_SPEED, GF_VEL_X, GF_VEL_Y, GF_VEL_Z})
    c.ram32(at + field, small ? uint32_t(rng.range(-0x400, 0x400)) : velocity(rng));
  c.ram32(at + GF_START_ROW, rng.next());
  c.ram32(GF_CAMERA_Y, rng.next());
  c.ram32(GF_CAMERA_DY, uint32_t(rng.range(-0x400, 0x400)));
  sine_table(c, rng);
  aim(c, rng);
}

// A flyer in any state: the scene at depth \p z with its sprites at depth
// (hidden and outside as for at_depth), its shot and its fields; slow
// unless it may leave the box it frees itself outside of.
inline Place flyer(TwinCase &c, TwinRng &rng, uint32_t z, bool central, bool hidden_ok, bool outside_ok) {
  Place at = scene(c, rng, z, int32_t(z), central);
  at_depth(c, rng, at, z, hidden_ok, outside_ok);
  shot(c, rng, at);
  fields(c, rng, central || !outside_ok);
  return at;
}

// A flyer over the player plane, in a state that ends in the common
// update: anywhere on or off the screen, at any speed; \p clock_kept: the
// state leaves the fire clock as it is (else no player is in play, so that
// a shot the state's clock makes due is not fired).
inline Place plane_flyer(TwinCase &c, TwinRng &rng, bool clock_kept) {
  Place at = flyer(c, rng, rng.next(), false, true, true);
  if (!clock_kept) c.ram8(GF_PLAYERS_IN_PLAY, 0);
  return at;
}

// A 16-bit angle at, beside or anywhere from the middle of direction byte
// \p dir.
inline uint16_t angle_near(TwinRng &rng, uint8_t dir) {
  uint16_t middle = uint16_t(dir << 8 | 0x80);
  switch (rng.below(3)) {
    case 0: return middle;
    case 1: return uint16_t(middle + rng.range(-0x600, 0x600));
    default: return uint16_t(rng.next());
  }
}

// How the arc into the player plane goes on from a state that reaches the
// pop-up: still climbing along the arc, at the arc's top with the phase
// below 127 (the pop-up's arc) or at 127 (the pop-out toward the nearer
// player), or locked on meanwhile (the escape, up or down its arc, which
// frees the flyer outside the lock tail's box: the flyer is kept central).
enum class Arc { climbing, top, pop_out, escape };

inline Arc arc(TwinRng &rng) { return Arc(rng.below(4)); }

// The flyer for the arc \p way: its depth, phase, locks and targets.
inline void arc_flyer(TwinCase &c, TwinRng &rng, Arc way) {
  bool escape = way == Arc::escape;
  uint32_t z = way == Arc::climbing ? climb_depth(rng, true) : escape ? uint32_t(rng.range(0, 0x7F00)) : climb_depth(rng, false);
  Place at = flyer(c, rng, z, escape, !escape, !escape);
  uint32_t a4 = c.a[4];
  if (way == Arc::top) c.ram8(a4 + GF_PHASE, uint8_t(rng.one_in(3) ? 126 : rng.below(127)));
  if (way == Arc::pop_out) {
    c.ram8(a4 + GF_PHASE, 127);
    hitbox_cases::targetable(c, rng);  // the nearer player's choice, with its distances
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      c.ram32(p + PLAYER_POS_X, rng.one_in(4) ? 0 : rng.next() >> rng.below(32));
      c.ram32(p + PLAYER_POS_Y, rng.one_in(4) ? 0 : rng.next() >> rng.below(32));
    }
    if (rng.one_in(4)) c.ram32(a4 + GF_POS_X, rng.one_in(2) ? uint32_t(at.camera) : rng.next());  // at the camera
  }
  if (escape) {
    static constexpr uint8_t PHASES[] = {0, 1, 2, 0x7F, 0x80, 0xFE, 0xFF};
    c.ram8(a4 + GF_PHASE, rng.one_in(2) ? rng.pick(PHASES) : uint8_t(rng.next()));
    c.ram8(a4 + GF_LOCKED, rng.one_in(2) ? 0xFF : 0);
    c.ram8(a4 + GF_WAS_LOCKED, 0xFF);
    c.ram8(a4 + GF_UNDER_TILES, 0);
  }
}

}  // namespace gunflyer_cases
