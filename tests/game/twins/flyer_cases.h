// Cases of the path flyer and the homing flyer: the record in the enemy
// pool, the world its tails meet (shots, lasers, locks, the lists and the
// ground layer's shadow), and the pieces each state reads. The flyer is
// placed so that its frame ends on the screen, alive: where it would leave
// the screen or be destroyed the 68k code goes on in routines of its own.
#pragma once

#include "tests/game/twins/animation.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/enemy_shots_cases.h"
#include "tests/game/twins/flyer.h"
#include "tests/game/twins/ground.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/trig.h"

namespace flyer_cases {

constexpr uint32_t PATH_TABLE = 0x41E800;  // two marks, in work RAM
constexpr uint32_t FRAME_LIST = 0x41E000;  // the path flyer's animation frames
constexpr uint32_t GROUND = 0x8000;        // the depth of a flyer on the ground layer
// Hit points that outlive any frame's damage: every shot's 0x3FFF and 16 per
// laser.
constexpr int32_t SAFE_HIT_POINTS = DAMAGE_AMOUNT + 16 * 2 * LASER_COUNT;

// All the directions' tables: the nearer player's distances and the
// directions of long and word points.
inline void directions(TwinCase &c, TwinRng &rng) {
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804, 0xA71C, 0xA92E, 0xAB78, 0xADA8});
}

// A small velocity, \p reach either way, or 0 now and then.
inline uint32_t velocity(TwinRng &rng, int32_t reach) {
  return rng.one_in(8) ? 0 : uint32_t(rng.range(-reach, reach));
}

// A list with room for \p room more requests, now and then only just.
inline void list_with_room(TwinCase &c, TwinRng &rng, uint32_t list, uint32_t capacity, uint32_t room) {
  uint32_t entries = rng.one_in(4) ? capacity - room : rng.below(capacity - room + 1);
  c.ram32(list, list + LIST_RECORDS + REQUEST_BYTES * entries);
  c.ram16(list + LIST_COUNT, uint16_t(entries - 1));
}

// What the flyer's world holds whatever its state: the record at a4 with
// its parity word (ground::object), the camera x, the laser damage and the
// locks of its lasers, the hit flash, the lock test's players, the depth
// list, the flat lists of the body and the muzzle flash, the sine table and
// the directions' tables. The hit points outlive the frame, or, harmless,
// no shot and no laser hurts the flyer and its hit points are anything.
struct World {
  int32_t camera;
  bool harmless;
};
inline World world(TwinCase &c, TwinRng &rng) {
  int32_t camera = ground::object(c, rng);
  uint32_t at = c.a[4];
  trig::table(c, rng);
  directions(c, rng);
  lasers_cases::lock_area(c, rng, at + FL_LOCKS);
  lasers_cases::strikes(c, rng);
  gunflyer_cases::lockers(c, rng);
  bool harmless = rng.one_in(4);
  if (harmless)
    for (int p = 0; p < 2; p++)
      for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, 0);
  static constexpr uint16_t HIT_POINTS[] = {0, 0xFFFF, 0x8000, 0x7FFF, uint16_t(SAFE_HIT_POINTS)};
  c.ram16(at + FL_HIT_POINTS, harmless ? (rng.one_in(2) ? rng.pick(HIT_POINTS) : uint16_t(rng.next()))
                                       : uint16_t(rng.range(SAFE_HIT_POINTS, 0x7FFF)));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0x8000, 0, 1, 2, 0x7FFF};
  c.ram16(at + FL_HIT_FLASH, rng.pick(FLASHES));
  c.ram16(at + FL_HEADING, uint16_t(rng.next()));
  c.ram16(at + FL_ATTR, uint16_t(rng.next()));
  depth_list::list(c, rng);
  list_with_room(c, rng, FLAT_LIST_G, 128, 1);
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  return {camera, harmless};
}

// The homing tail's shot test: the flyer's box at (x, y) (half sizes any)
// against the shot table and the players' bodies, or an empty table.
inline void shots(TwinCase &c, TwinRng &rng, const World &w, uint32_t x, uint32_t y) {
  hitbox_cases::targetable(c, rng);
  if (w.harmless) {
    c.ram16(SHOT_BOX_COUNT, 0xFFFF);
    return;
  }
  int32_t hw = rng.range(0, 0x1800), hh = rng.range(0, 0x1800);
  c.ram32(c.a[4] + OBJECT_HALF_W, uint32_t(hw));
  c.ram32(c.a[4] + OBJECT_HALF_H, uint32_t(hh));
  bullet_cases::Box box = {{int32_t(x) - hw, int32_t(x) + hw, int32_t(y) - hh, int32_t(y) + hh}};
  hitbox_cases::table(c, rng, box);
  hitbox_cases::player_boxes(c, rng, box, PLAYER_BODY_BOX);
}

// Layer 3 under the shadow of the flyer at depth \p z and its x and y:
// the layer's depth around z, active or not, its list, the scale s (0 now
// and then) with its zoom byte, and the tiles under the projected point.
// Returns s.
inline int16_t shadow(TwinCase &c, TwinRng &rng, int32_t camera, uint32_t x, uint32_t y, uint32_t z, bool small) {
  using namespace ground;
  c.ram32(layer(3) + LAYER_Z, z - uint32_t(window_offset(rng)));
  c.ram8(layer(3) + LAYER_ACTIVE, rng.one_in(10) ? 0 : uint8_t(rng.range(1, 255)));
  list_fill(c, rng, 3);
  int16_t s = small ? int16_t(rng.one_in(6) ? 0 : rng.range(0x100, 0x500) * (rng.one_in(4) ? -1 : 1))
                    : divisor(rng, true);
  c.ram16(layer(3) + LAYER_SCALE, uint16_t(s));
  zoom_byte(c, rng, s);
  Probe probe = probe_settings(c, rng, 3);
  Point p = project(int32_t(x - uint32_t(camera)), int32_t(y), s);
  tiles(c, rng, 3, probe, p.x, p.y, rng.one_in(2));
  return s;
}

// A flyer over the players' plane or in its climb at depth \p z, at a
// screen point within \p reach pixels of the middle, moving at most
// \p speed a frame; its shadow and zoom bytes. Returns its x and y and
// the camera x.
struct At {
  uint32_t x, y;
  int32_t camera;
};
inline At in_air(TwinCase &c, TwinRng &rng, int32_t camera, uint32_t z, int32_t reach, int32_t speed) {
  uint32_t at = c.a[4];
  uint32_t x = uint32_t(camera + rng.range(-reach, reach) * 256 + int32_t(rng.below(256)));
  uint32_t y = uint32_t(rng.range(-reach, reach) * 256 + int32_t(rng.below(256)));
  c.ram32(at + FL_POS_X, x);
  c.ram32(at + FL_POS_Y, y);
  c.ram32(at + FL_POS_Z, z);
  c.ram32(at + FL_VEL_X, velocity(rng, speed));
  c.ram32(at + FL_VEL_Y, velocity(rng, speed));
  c.ram32(at + FL_VEL_Z, rng.next());
  shadow(c, rng, camera, x, y, z, false);
  for (uint32_t d : {z, z + 256, z - PF_CLIMB_DROP, z + 256 - PF_CLIMB_DROP, 256u})
    depth_list::zoom_bytes(c, rng, depth_list::divisor(d));
  return {x, y, camera};
}

// The trailing point of the flyer at (x, y): on it, within the snap, the
// short or the long leash, beyond them, far apart for the direction
// routine, at depth 0 or not.
inline void trailing(TwinCase &c, TwinRng &rng, At at) {
  static constexpr int32_t DISTANCES[] = {0, 256, 257, 1023, 1024, 1279, 1280, 1535, 1536, 1791, 1792, 8127, 8128};
  uint32_t a4 = c.a[4];
  int32_t r = rng.one_in(2) ? rng.pick(DISTANCES) : rng.range(0, 0x3000);
  int32_t dx = r, dy = rng.range(-r, r);
  if (rng.one_in(2)) std::swap(dx, dy);
  if (rng.one_in(2)) dx = -dx;
  c.ram32(a4 + FL_TRAIL_X, at.x + uint32_t(dx));
  c.ram32(a4 + FL_TRAIL_Y, at.y + uint32_t(dy));
  c.ram32(a4 + FL_TRAIL_Z, rng.one_in(2) ? 0 : depth_list::depth(rng));
  depth_list::zoom_bytes(c, rng, 256);
  c.ram8(a4 + FL_TRAIL_LONG, rng.one_in(2) ? 0 : uint8_t(rng.range(1, 255)));
}

// A homing flyer on the players' plane in any state: the world, its place
// on the screen, its trailing point, course, timer and the fields its
// states read.
inline At homing(TwinCase &c, TwinRng &rng, int32_t speed = 0x1000) {
  World w = world(c, rng);
  uint32_t a4 = c.a[4];
  At at = in_air(c, rng, w.camera, rng.one_in(4) ? 0 : rng.next(), 200, speed);
  shots(c, rng, w, at.x, at.y);
  trailing(c, rng, at);
  c.ram16(a4 + FL_COURSE, uint16_t(rng.next()));
  c.ram8(a4 + FL_COURSE_TARGET, uint8_t(rng.next()));
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 0xFFFF, 0x8000, 0x7FFF, 15, 30};
  c.ram16(a4 + FL_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
  c.ram32(a4 + FL_GOAL_X, uint32_t(rng.range(-0x30000, 0x30000)));
  c.ram32(a4 + FL_GOAL_Y, at.y + uint32_t(rng.range(-0x30000, 0x30000)));
  c.ram16(a4 + FL_RUN_COUNT, uint16_t(rng.below(4)));
  c.ram32(FL_RNG, rng.next());
  c.ram16(FL_DIFFICULTY, uint16_t(rng.below(16)));
  return at;
}

// The nearer-player choice of a run: the targetable players, each at an x
// \p dx from the flyer (the goal's edge at 5120 among them) and any y near
// it; the distance's tables come with world().
inline void players_at(TwinCase &c, TwinRng &rng, At at, int32_t dx) {
  hitbox_cases::targetable(c, rng);
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    c.ram32(p + PLAYER_POS_X, at.x + uint32_t(rng.one_in(2) ? dx : -dx));
    c.ram32(p + PLAYER_POS_Y, at.y + uint32_t(rng.range(-0x8000, 0x8000)));
  }
}

// A goal x distance: at and beside the brake's 5120, or any.
inline int32_t goal_distance(TwinRng &rng) {
  static constexpr int32_t EDGES[] = {0, 5119, 5120, 5121, 0x10000};
  return rng.one_in(2) ? rng.pick(EDGES) : rng.range(0, 0x40000);
}

// The shot of the charge: the spawner's pool, gate and speeds (the sound
// gate closed: a heard shot is the game's), or a full pool; the flyer's
// muzzle flash record and its tables.
inline void charge(TwinCase &c, TwinRng &rng) {
  uint32_t a4 = c.a[4];
  enemy_shots::gate(c, rng);
  pools::occupy(c, rng, pools::PROJECTILE_POOL);
  pools::handler(c, rng, pools::PROJECTILE_POOL, BOX_TYPE);
  sound::gate(c, rng, false);
  for (uint32_t d = 0; d < 16; d++) c.rom16(BOX_SPEEDS + 2 * d, uint16_t(rng.range(0x100, 0x1000)));
  static constexpr uint8_t COUNTS[] = {0, 1, 17, 18, 19, 0x80, 0xFF};
  c.ram8(a4 + FL_FLASH + MUZZLE_LIST, rng.one_in(2) ? 0 : uint8_t(rng.range(1, 255)));
  c.ram8(a4 + FL_FLASH + MUZZLE_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.below(24)));
  c.ram16(a4 + FL_FLASH + MUZZLE_FRAME, uint16_t(rng.below(10)));
  for (uint32_t v = 0; v < 3; v++) c.rom32(MUZZLE_SPRITES + 4 * v, 0x0C0000 | (rng.next() & 0xFFFE));
  for (uint32_t f = 0; f < 20; f++) c.rom16(MUZZLE_FRAMES + 2 * f, uint16_t(rng.next()));
}

// The homing flyer's run and goal tables: entries at the nearer player
// (bit 15) or at one of the goals.
inline void run_tables(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 64; i++)
    c.rom16(HF_RUN_TABLE + 2 * i, uint16_t(rng.one_in(3) ? 0x8000 | rng.next() : rng.below(HF_GOALS)));
  for (uint32_t i = 0; i < HF_GOALS; i++) c.rom32(HF_GOAL_TABLE + 4 * i, uint32_t(rng.range(-0x20000, 0x20000)));
}

// The path flyer's animation record over its frame list.
inline void animation(TwinCase &c, TwinRng &rng) {
  animation::record(c, rng, c.a[4] + FL_ANIM, FRAME_LIST);
  c.ram16(c.a[4] + FL_ANIM + ANIM_MODE, uint16_t(rng.one_in(8) ? rng.next() : rng.below(5)));
}

// The path flyer's own fields: its path's marks (their flags and how far
// past them it is, around the edges 2047 and 5120 of the approach), the
// heading it turns to, its lift-off line near its screen line, the lock
// seen or not, course and target, timer, goal_y (which it stays short of),
// the second ground sprite's word and the animation. Returns ground_y.
inline uint32_t path(TwinCase &c, TwinRng &rng) {
  static constexpr int32_t PAST[] = {5120, 5121, 2047, 2048, 0, -1, 5119, 2046};
  uint32_t a4 = c.a[4];
  int32_t ground_y = rng.range(0x100000, 0x10000000);
  c.ram32(a4 + FL_GROUND_Y, uint32_t(ground_y));
  c.ram32(a4 + FL_PATH_TABLE, PATH_TABLE);
  for (uint32_t m = 0; m < 2; m++) {
    int32_t d = rng.one_in(2) ? rng.pick(PAST) : rng.range(-0x4000, 0x4000);
    if (rng.one_in(8)) d = int32_t(rng.next() >> 4);
    c.ram32(PATH_TABLE + 4 * m, (uint32_t(ground_y - d) & 0x7FFFFFFF) | (rng.one_in(2) ? 0x80000000 : 0));
  }
  c.ram8(a4 + FL_PATH_FLAGS, uint8_t(rng.one_in(2) ? rng.next() & 0xF0 : rng.next()));
  uint8_t turn = uint8_t(rng.next());
  c.ram8(a4 + FL_TURN_TO, turn);
  if (rng.one_in(3)) c.ram8(a4 + FL_HEADING, turn);
  c.ram8(a4 + FL_LIFT_LINE, uint8_t(rng.next()));
  c.ram8(a4 + FL_LOCK_SEEN, rng.one_in(3) ? 0xFF : 0);
  c.ram16(a4 + FL_COURSE, uint16_t(rng.next()));
  c.ram8(a4 + FL_COURSE_TARGET, uint8_t(rng.one_in(4) ? rng.next() : 48 + rng.below(32)));
  static constexpr uint16_t TIMERS[] = {0, 1, 6, 10, 0xFFFF, 0x8000};
  c.ram16(a4 + FL_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(12)));
  c.ram16(a4 + FL_OVERLAY_D2, uint16_t(rng.next()));
  c.ram32(FL_RNG, rng.next());
  c.ram32(FL_SCROLL_DY, uint32_t(rng.range(-0x800, 0x800)));
  animation(c, rng);
  return uint32_t(ground_y);
}

// Whether a 68k divs.w of \p num by \p s (not 0) gives a quotient.
inline bool divides(int32_t num, int16_t s) {
  int64_t q = int64_t(num) / s;
  return q >= -32768 && q <= 32767;
}

// A path flyer rolling on the ground layer: its x and ground_y, the camera
// y it is drawn from, the layer's origin and scale (0 now and then) and
// its sprite offsets, so that its body lands within 150 pixels of the
// middle and stays there after a frame's move; the layer's list with room
// for the body; its velocity small where the position is not divided.
// The depth below which it draws the shadow and lock on, after a lift-off.
inline void on_ground(TwinCase &c, TwinRng &rng, const World &w, uint32_t ground_y) {
  using namespace ground;
  uint32_t a4 = c.a[4];
  c.ram32(a4 + FL_POS_Z, GROUND);
  c.ram32(a4 + FL_POS_Y, rng.next());
  uint32_t x = uint32_t(w.camera + rng.range(-0x8000, 0x8000));
  if (rng.one_in(8)) x = rng.next() >> 4;
  c.ram32(a4 + FL_POS_X, x);
  c.ram32(FL_CAMERA_Y, rng.next());
  uint32_t origin = rng.one_in(8) ? rng.next() : ground_y - uint32_t(rng.range(-0x200000, 0x200000));
  c.ram32(FL_GROUND_ORIGIN_Y, origin);
  int32_t y = int32_t(ground_y - origin);
  int16_t s = shadow(c, rng, w.camera, x, ground_y, PF_LIFT_DEPTH, true);
  int16_t lx = s ? divs_low(int32_t(x), s) : int16_t(x), ly = s ? divs_low(y, s) : int16_t(y);
  bool raw = !s || !divides(int32_t(x), s) || !divides(y, s);
  c.ram16(LAYER_BLOCK + 3 * LAYER_BLOCK_STEP + LAYER_SPRITE_OFFSET_X, uint16_t(rng.range(-150, 150) - lx));
  c.ram16(LAYER_BLOCK + 3 * LAYER_BLOCK_STEP + LAYER_SPRITE_OFFSET_Y, uint16_t(rng.range(-150, 150) - ly));
  list_with_room(c, rng, LAYER_OFFSETS + 3 * LAYER_LISTS_STEP, LAYER_LIST_CAPACITY, 1);
  int32_t speed = raw ? 32 : 0x2000;
  c.ram32(a4 + FL_VEL_X, velocity(rng, speed));
  c.ram32(a4 + FL_VEL_Y, velocity(rng, speed));
  for (uint32_t d : {uint32_t(PF_LIFT_DEPTH), uint32_t(PF_LIFT_DEPTH + 256), uint32_t(PF_LIFT_DEPTH - PF_CLIMB_DROP)})
    depth_list::zoom_bytes(c, rng, depth_list::divisor(d));
}

// A path flyer on the ground in any of its rolling states.
inline void rolling(TwinCase &c, TwinRng &rng) {
  World w = world(c, rng);
  on_ground(c, rng, w, path(c, rng));
}

// A depth of the climb that the climb step takes down without reaching
// the plane's handover: above the drop, at it, or where it lands on 0.
inline uint32_t climb_depth(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {PF_LIFT_DEPTH, 705, 704, 600, 128, 1408, 0x7FFFFFFF};
  return rng.one_in(2) ? rng.pick(EDGES) : uint32_t(rng.range(128, 0x10000));
}

// A path flyer in its climb (or at the lift-off) at depth \p z.
inline void climbing(TwinCase &c, TwinRng &rng, uint32_t z) {
  World w = world(c, rng);
  path(c, rng);
  in_air(c, rng, w.camera, z, 200, 0x2000);
}

// A path flyer on the players' plane, or still above it at \p z: over the
// homing flyer's world, whose trailing step and tail it goes on into; its
// heading at 0xC0 now and then, short of goal_y + 2048 (beyond, it leaves
// the chain).
inline void on_plane(TwinCase &c, TwinRng &rng, uint32_t z) {
  At at = homing(c, rng);
  path(c, rng);
  uint32_t a4 = c.a[4];
  c.ram32(a4 + FL_POS_Z, z);
  if (rng.one_in(3)) c.ram8(a4 + FL_HEADING, 0xC0);
  c.ram32(a4 + FL_GOAL_Y, at.y - 2048 + uint32_t(rng.one_in(4) ? 1 : rng.range(1, 0x100000)));
}

}  // namespace flyer_cases
