// Cases of the boss's later body states: a boss whose body frame (the
// movement mode, the body's hits, lasers, target choice, sprites and
// lock-on) is set up whole as the body's own cases set it, its side parts
// with the routines a state's tail carries, the other slots empty unless a
// state's cases fill them, and the state's own fields about the figures
// its tests turn on.
#pragma once

#include <algorithm>
#include <array>

#include "tests/game/twins/animation.h"
#include "tests/game/twins/boss_beam_cases.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/boss_scene_cases.h"
#include "tests/game/twins/boss_states.h"
#include "tests/game/twins/boss_wings_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/enemy_shots_cases.h"
#include "tests/game/twins/firing_cases.h"
#include "tests/game/twins/guns.h"
#include "tests/game/twins/shoulder.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/sides_cases.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/targeting_cases.h"

namespace boss_states_cases {

inline uint32_t written(const TwinCase &c, uint32_t addr, int bytes) { return arms_cases::written(c, addr, bytes); }

using namespace boss_scene;

// A depth below (or above) the plane, never 0.
inline uint32_t depth(TwinRng &rng) {
  static constexpr uint32_t FIGURES[] = {0x8000, 8192, 0x2000, 0x100, 0xFFFFFF00, 0x6FF00, 0xFFFF0100, 1};
  if (rng.one_in(3)) return rng.pick(FIGURES);
  uint32_t z = uint32_t(rng.range(-0xFE00, 0x6FF00));
  return z ? z : 0x8000;
}

// The body's hit points: on the plane with shots, enough for any frame's
// shots; otherwise about the laser floor, 0 and negative ones.
inline uint16_t hit_points(TwinRng &rng, bool shots) {
  static constexpr uint16_t ABOUT_FLOOR[] = {1978, 1979, 1980, 1983, 1990, 2000, 2100, 2339, 2340, 4175, 0x7FFF, 0, 1};
  static constexpr uint16_t NEGATIVE[] = {0xFFFF, 0x8000, 0x8005, 0xFF00};
  if (shots) return uint16_t(rng.one_in(2) ? rng.range(FRAME_DAMAGE_MOST, 2400) : rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
  if (rng.one_in(4)) return rng.pick(NEGATIVE);
  return rng.one_in(2) ? rng.pick(ABOUT_FLOOR) : uint16_t(rng.below(0x8000));
}

// A small velocity long: the movement modes move the body by little, so
// that what was set about its boxes stays about them.
inline uint32_t small_velocity(TwinRng &rng) {
  static constexpr int32_t FIGURES[] = {0, 71, 72, -65, 64, 200, -64, 16, -17, 896};
  return uint32_t(rng.one_in(3) ? rng.pick(FIGURES) : rng.range(-0x300, 0x300));
}

enum Where { ANYWHERE, ON_PLANE, OFF_PLANE };

// The body and everything it reads itself, at the depth `where` asks for
// (or at `*z`), with small velocities; every slot but the side parts empty.
inline Body body(TwinCase &c, TwinRng &rng, Where where, const uint32_t *z = nullptr) {
  Body b;
  b.rec = boss_cases::record(c, rng);
  const uint32_t rec = b.rec;
  int32_t sx = targeting_cases::around(rng, 0x400, 0x1800), sy = targeting_cases::around(rng, 0x400, 0x1800);
  b.x = sx * 256 + int32_t(rng.below(256));
  b.y = sy * 256 + int32_t(rng.below(256));
  const bool on_plane = z ? *z == 0 : where == ON_PLANE || (where == ANYWHERE && rng.one_in(2));
  const bool negative_at_entry = rng.one_in(6);
  b.table = !rng.one_in(5);
  uint16_t hp = hit_points(rng, on_plane && b.table && !negative_at_entry);
  if (negative_at_entry) hp |= 0x8000;
  const bool alive = int16_t(hp) >= 0;
  b.z = z ? *z : on_plane ? 0 : depth(rng);
  c.ram32(rec + OBJ_POS_X, uint32_t(b.x));
  c.ram32(rec + OBJ_POS_Y, uint32_t(b.y));
  c.ram32(rec + OBJ_POS_Z, b.z);
  for (uint32_t off : {BS_VX, BS_VY, BS_TARGET_VX, BS_TARGET_VY}) c.ram32(rec + off, small_velocity(rng));
  c.ram32(rec + BS_VZ, rng.next());
  c.ram32(rec + OBJECT_HALF_W, 6144);
  c.ram32(rec + OBJECT_HALF_H, 8192);
  c.ram16(rec + BOSS_HIT_POINTS, hp);
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0xFFFF, 0, 1, 2, 0x8000, 0x7FFF};
  c.ram16(rec + OBJ_HIT_FLASH, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(FLASHES));
  c.ram16(rec + BOSS_FRAMES, uint16_t(rng.next()));
  c.ram8(rec + BOSS_BEAM, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram8(rec + BOSS_HARMLESS, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
  for (uint32_t off : {uint32_t(BOSS_TARGET), uint32_t(OBJ_SCREEN_X), uint32_t(BOSS_ZOOM)}) c.ram32(rec + off, rng.next());
  for (uint32_t off : {BS_STATE, BS_POINT_X, BS_POINT_Y}) c.ram32(rec + off, rng.next());
  for (uint32_t off : {BS_TIMER, BS_VOLLEYS, BS_CYCLE, BS_PHASE}) c.ram16(rec + off, uint16_t(rng.next()));
  for (uint32_t off : {BS_REQUESTS, BS_PATTERN, BS_ANGLES, BS_ANGLES + 1}) c.ram8(rec + off, uint8_t(rng.next()));

  // Shots about one of the boxes: the own box, the left or right one, a
  // side part's, or all of them.
  const bullet_cases::Box boxes[] = {
      box_about(b.x, b.y, -6144, 6144, -8192, 8192),
      box_about(b.x, b.y, -6144, -2048, -18432, -8192),
      box_about(b.x, b.y, 2048, 6144, -18432, -8192),
      box_about(b.x, b.y, 4096, 12288, -8192, 8192),
      box_about(b.x, b.y, -12288, -4096, -8192, 8192),
      box_about(b.x, b.y, -12288, 12288, -18432, 8192),
  };
  hitbox_cases::table(c, rng, boxes[rng.below(6)]);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, uint16_t(rng.below(4) << 14 | rng.below(SHOT_AMOUNT_MOST + 1)));
  if (!b.table) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  hitbox_cases::player_boxes(c, rng, boxes[rng.below(6)], PLAYER_BODY_BOX);

  targeting_cases::players_around(c, rng, sx, sy, true);
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  static constexpr uint8_t TARGETABLES[] = {0, 1, 2, 3, 3, 3, 0xFC, 0x81};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(TARGETABLES));
  // A destroyed body at a depth the emitter may refuse is never brought
  // back to the laser floor, so that it reaches no lock-on.
  int16_t d = depth_list::divisor(b.z);
  if (!on_plane && !alive && (d <= 0 || d >= DEPTH_ZOOM_BYTES)) c.ram8(rec + BOSS_HARMLESS, 255);

  b.camera = uint32_t(b.x) - emitter_cases::distance(rng);
  c.ram32(CAMERA_X, b.camera);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  if (!on_plane) below_plane(c, rng, b, b.camera, may_lock(c, b));
  else depth_list::list(c, rng);

  for (uint32_t s : LIMB_SLOTS) {
    c.ram16(rec + s, 0);
    c.ram16(rec + s + BS_SLOT_HP, uint16_t(rng.one_in(2) ? 0x8000 | rng.next() : rng.below(0x8000)));
    c.ram32(rec + s + BS_SLOT_ROUTINE, rng.next());
  }
  for (uint32_t s : WING_SLOTS) c.ram16(rec + s, 0);
  c.ram8(rec + BOSS_LOSS_MASK, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
  return b;
}

// A side part's hit points: lost or intact (an intact one on the plane
// outlasts any frame's shots).
inline void side_hp(TwinCase &c, uint32_t rec, uint32_t side, bool lost, TwinRng &rng) {
  uint16_t hp = lost ? uint16_t(0x8000 | rng.next()) : uint16_t(rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
  c.ram16(rec + side + PART_HP, hp);
}

// The old part-loss mask: as the new one stands, with the bits of `flip`
// changed, so that those parts count as just lost (or just set up again).
inline void loss_mask(TwinCase &c, uint32_t rec, uint8_t flip) {
  uint8_t now = 0;
  for (int i = 0; i < 8; i++)
    if (int16_t(written(c, rec + LOSS_WORDS[i], 2)) < 0) now |= uint8_t(1u << i);
  c.ram8(rec + BOSS_LOSS_MASK, uint8_t(now ^ flip));
}

// Which bits of the mask change: none mostly, or some of `bits`.
inline uint8_t flips(TwinRng &rng, uint8_t bits) {
  if (rng.one_in(2)) return 0;
  uint8_t f = uint8_t(rng.next() & bits);
  return f ? f : uint8_t(bits & (0u - bits));
}

// The third phase's tick: its side-loss table in ROM, the frame count and
// which side parts count as just lost (`flip` in bits 6 and 7, with any of
// the limbs' bits beside them).
inline void tick(TwinCase &c, TwinRng &rng, uint32_t rec, uint16_t phase) {
  for (uint32_t i = 0; i < 3; i++) c.rom32(SIDE_LOSS_STATES + 4 * i, 0x00040000u + 2 * rng.below(0x20000));
  c.ram16(rec + BS_PHASE, phase);
  loss_mask(c, rec, uint8_t(flips(rng, 0xC0) | (rng.one_in(3) ? rng.next() & 0x3F : 0)));
}

// A phase frame count: small, about the end of the third phase, any.
inline uint16_t phase(TwinRng &rng) {
  static constexpr uint16_t FIGURES[] = {0, 1, 1439, 1440, 1441, 0xFFFF, 0x7FFF, 0x8000, 1919, 1920};
  return rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.below(1500));
}

// The difficulty level: its figures and any below `most`.
inline uint16_t difficulty(TwinCase &c, TwinRng &rng, uint16_t most = 0xFFFF) {
  static constexpr uint16_t FIGURES[] = {0, 1, 6, 7, 8, 14, 15, 16, 23, 24, 30, 31, 32, 33, 63, 0xFFFF};
  uint16_t d;
  do d = rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.below(64));
  while (d > most);
  c.ram16(BS_DIFFICULTY, d);
  return d;
}

// A movement mode of `modes`.
template <size_t N>
inline void movement(TwinCase &c, TwinRng &rng, uint32_t rec, const uint32_t (&modes)[N]) {
  c.ram32(rec + BS_MOVEMENT, rng.pick(modes));
}

// The screen x: on screen, at the edges, off it.
inline int16_t screen_x(TwinRng &rng, int16_t half) {
  static constexpr int16_t EDGES[] = {0, -111, 111, -112, 112, -113, 113, 0x7FFF, -0x8000};
  int16_t x;
  do x = rng.one_in(2) ? rng.pick(EDGES) : int16_t(rng.range(-140, 140));
  while (x < -half || x > half);
  return x;
}

// The animated sprites' two records.
inline void animated(TwinCase &c, TwinRng &rng, uint32_t rec) {
  animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
  animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
}

// The beam slot in its charge routine as the beam's start leaves it, with
// the scripts, lists and ships the charge reads, and the sounds held back.
inline void charging_beam(TwinCase &c, TwinRng &rng, const Body &b) {
  c.ram16(b.rec + BOSS_BEAM_LENGTH, uint16_t(rng.next()));
  for (uint32_t off : {BOSS_BEAM_FRAME, BOSS_BEAM_ZOOM}) c.ram16(b.rec + off, uint16_t(rng.next()));
  boss_beam_cases::scripts(c, rng, b.rec, true);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::Beam beam{b.rec, b.x, b.y};
  boss_beam_cases::ships(c, rng, beam, 2);
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
}

// A state timer before its count: about running out (0 runs out, 1 does
// not), past the wrap, any.
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t FIGURES[] = {0, 0, 0, 1, 1, 2, 0x8000, 0xFFFF, 0x7FFF, 79, 17};
  return rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.below(100));
}

// Whether a timer's count runs out: its word less 1 is negative (0x8000
// counts to 0x7FFF).
inline bool runs_out(uint16_t t) { return int16_t(uint16_t(t - 1)) < 0; }

// No player may lock this frame: the lock test then only aims the lasers
// and never reaches its size look-up, whose d4 no reading fixes (the side
// parts' sprites after it take d4's bits 8-15).
inline void no_locks(TwinCase &c, TwinRng &rng) {
  for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// The side parts sliding out: each with a slide routine (started or
// stepping), speeds about the slide's figures.
inline void sliding(TwinCase &c, TwinRng &rng, uint32_t rec) {
  static constexpr uint32_t LEFT[] = {0x0479E0, 0x0479F0};
  static constexpr uint32_t ANY[] = {0x0479E0, 0x0479F0, 0x047C06, 0x047C16};
  static constexpr uint32_t RIGHT[] = {0x047C06, 0x047C16};
  for (int dir : {-1, 1}) {
    uint32_t s = rec + (dir < 0 ? SIDE_LEFT : SIDE_RIGHT);
    c.ram32(s + PART_ROUTINE, dir < 0 ? rng.pick(LEFT) : rng.one_in(4) ? rng.pick(ANY) : rng.pick(RIGHT));
    static constexpr int32_t SPEEDS[] = {0, SIDE_SLIDE_SPEED, -SIDE_SLIDE_SPEED, SIDE_SLIDE_SPEED - 1, 31, -32};
    c.ram32(s + SIDE_VEL, uint32_t(rng.one_in(2) ? dir * rng.pick(SPEEDS) : rng.range(-0x400, 0x400)));
    static constexpr int32_t DEPTH_SPEEDS[] = {SIDE_SLIDE_VZ, 440, SIDE_SETTLE_VZ, 0, 0x7FFF};
    c.ram32(s + SIDE_VEL + 8, uint32_t(rng.pick(DEPTH_SPEEDS)));
    // The slide brings the part onto the plane: an intact one outlasts any
    // frame's shots there.
    if (int16_t(written(c, s + PART_HP, 2)) >= 0) c.ram16(s + PART_HP, uint16_t(rng.range(FRAME_DAMAGE_MOST, 0x7FFF)));
    if (rng.one_in(2)) {
      int32_t limit = dir * SIDE_OVERSHOOT - sides_cases::eased(int32_t(written(c, s + SIDE_VEL, 4)), dir);
      c.ram32(s + SIDE_OFFSET, uint32_t(limit + rng.range(-1, 1)));
    }
  }
}

// One climb step from depth z with depth speed vz: the new speed and the
// new depth (0 where it would pass the plane).
struct Climb {
  uint32_t vz, z;
};
inline Climb climb(uint32_t z, uint32_t vz) {
  if (z == 0) return {vz, 0};
  uint32_t s = std::clamp<uint32_t>(z >> 4, 128, 448);
  uint32_t v = vz + uint32_t(int32_t(s - vz) >> 3);
  uint32_t nz = z - v;
  return {v, int32_t(nz) < 0 ? 0 : nz};
}

// A depth to climb from and its speed: the worked figures (8192 from rest,
// 100 at 128), near the plane, any.
inline Climb climb_start(TwinRng &rng, bool at_rest) {
  static constexpr Climb FIGURES[] = {{0, 8192}, {128, 100}, {56, 8136}, {128, 128}, {0, 0x80000000}, {448, 449},
                                      {448, 448}, {0, 0x2000}, {16, 129}, {0, 1}};
  Climb c = rng.one_in(2) ? rng.pick(FIGURES) : Climb{uint32_t(rng.range(0, 460)), uint32_t(rng.range(1, 0x8000))};
  if (at_rest) c.vz = 0;
  return c;
}

// The first phase's tick: its loss tables in ROM, its frame count about
// the phase's end (or stopped), the body's hit points about its limits,
// and which parts count as just lost: guns, shoulders and arms, side parts
// alone, or none.
inline void monitor(TwinCase &c, TwinRng &rng, uint32_t rec) {
  for (uint32_t i = 0; i < 6; i++) c.rom32(0x0439B4 + 4 * i, 0x00040000u + 2 * rng.below(0x20000));
  static constexpr uint16_t FRAMES[] = {0, 1, 1918, 1919, 1920, 0x7FFF, 0xFFFF, 0x8000};
  c.ram16(rec + BS_PHASE, rng.one_in(2) ? rng.pick(FRAMES) : uint16_t(rng.below(1921)));
  static constexpr uint16_t HPS[] = {2158, 2159, 2160, 2338, 2339, 2340, 4175};
  // Only a body alive already: the lock-on was set up by whether it is.
  if (rng.one_in(3) && int16_t(written(c, rec + BOSS_HIT_POINTS, 2)) >= 0) c.ram16(rec + BOSS_HIT_POINTS, rng.pick(HPS));
  uint8_t flip = 0;
  switch (rng.below(4)) {
    case 0: flip = uint8_t(rng.next()); break;
    case 1: flip = flips(rng, 0x3F); break;
    case 2: flip = flips(rng, 0xC0); break;
    default: break;
  }
  loss_mask(c, rec, flip);
}

// The third phase's body: on the plane (or `where`), the side parts with
// their bodies and hit tests, the tick, the difficulty level up to `most`.
inline Body third_phase(TwinCase &c, TwinRng &rng, Where where, uint16_t most = 0xFFFF) {
  Body b = body(c, rng, where);
  sides(c, rng, b, where == OFF_PLANE ? NO_SIDE : BOTH_SIDES);
  tick(c, rng, b.rec, phase(rng));
  difficulty(c, rng, most);
  c.ram32(b.rec + BS_MOVEMENT, BOSS_BRAKE);
  return b;
}

// The beam slot as a tick's copy meets it: off, charging, or (with the
// beam flag cleared) full, so that it switches to its fade.
enum BeamSlot { BEAM_OFF, BEAM_CHARGING, BEAM_ENDING };

inline void beam_slot(TwinCase &c, TwinRng &rng, const Body &b, BeamSlot slot) {
  if (slot == BEAM_OFF) return;
  c.ram16(b.rec + BOSS_BEAM_STATUS, 0xFFFF);
  if (slot == BEAM_CHARGING) {
    c.ram32(b.rec + BOSS_BEAM_ROUTINE, BEAM_CHARGE);
    charging_beam(c, rng, b);
    return;
  }
  c.ram32(b.rec + BOSS_BEAM_ROUTINE, BEAM_FULL);
  c.ram8(b.rec + BOSS_BEAM, 0);
  const uint16_t length = boss_beam_cases::length(rng);
  c.ram16(b.rec + BOSS_BEAM_LENGTH, length);
  for (uint32_t off : {BOSS_BEAM_FRAME, BOSS_BEAM_ZOOM, BOSS_BEAM_STEP, BOSS_BEAM_TIMER}) c.ram16(b.rec + off, uint16_t(rng.next()));
  boss_beam_cases::scripts(c, rng, b.rec, false);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::Beam beam{b.rec, b.x, b.y};
  boss_beam_cases::ships(c, rng, beam, length);
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
}

// The speed table's words up to the next routine: row 1 (the shot kind's)
// at levels 0..47.
constexpr uint32_t SPEED_ROWS = 64;
constexpr uint16_t SHOOTING_LEVEL_MOST = SPEED_ROWS - 16 - 1;

// Everything the enemy bullets are fired with: the pool, the cancel word,
// the bullet type's row, the speed rows (below 256, so that the speed left
// in d4 keeps its bits 8-15 clear for the body's lock test), who is in
// play and the sine table.
inline void bullets(TwinCase &c, TwinRng &rng) {
  firing_cases::pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  firing_cases::type_row(c, rng, 7);
  for (uint32_t i = 0; i < SPEED_ROWS; i++) c.rom16(BULLET_SPEEDS + 2 * i, uint16_t(rng.below(256)));
  static constexpr uint8_t IN_PLAY[] = {0, 1, 2, 3, 3};
  c.ram8(PLAYERS_IN_PLAY, rng.pick(IN_PLAY));
  trig::table(c, rng);
}

// The direction tables of the direction routines.
inline void directions(TwinCase &c, TwinRng &rng) {
  for (uint32_t i = 0; i < 64 * 64 * 2; i++) c.rom8(firing_cases::DIRECTIONS + i, uint8_t(rng.next()));
  for (uint32_t base : firing_cases::QUADRANT_TABLES)
    for (uint32_t k = 0; k < 128; k++) c.rom16(base + 2 * k, uint16_t(rng.next()));
}

// The target player at `dx` from the body in x (the target record of the
// boss set to it) and anywhere about it in y.
inline void target_at(TwinCase &c, TwinRng &rng, const Body &b, int32_t dx) {
  uint32_t player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  c.ram32(b.rec + BOSS_TARGET, player);
  c.ram32(player + OBJ_POS_X, uint32_t(b.x + dx));
  c.ram32(player + OBJ_POS_Y, uint32_t(b.y + rng.range(-0x8000, 0x8000)));
}

// What the charge's flash reads: its sprites and glow frames, its lists.
inline void charge_flash(TwinCase &c, TwinRng &rng, const Body &b) {
  enemy_shots::lists(c, rng);
  c.ram32(CAMERA_X, b.camera);
  for (uint32_t v = 0; v < 3; v++) c.rom32(MUZZLE_SPRITES + 4 * v, 0x0C0000 | (rng.next() & 0xFFFE));
  for (uint32_t f = 0; f < 20; f++) c.rom16(MUZZLE_FRAMES + 2 * f, uint16_t(rng.next()));
  c.ram8(b.rec + BS_CHARGE_FLASH + 4, uint8_t(rng.next()));
}

// A side part lost (the aimed bursts' condition) or both intact.
inline void side_loss(TwinCase &c, TwinRng &rng, uint32_t rec, bool lost) {
  const int which = int(rng.below(3));  // left, right, both
  side_hp(c, rec, SIDE_LEFT, lost && which != 1, rng);
  side_hp(c, rec, SIDE_RIGHT, lost && which != 0, rng);
}

// A limb slot of the right side (gun, shoulder or arm) with `routine` and
// a non-zero `status`, let go or about to be: below the plane at a depth
// its steps keep off 0, moving slowly, its hit points lost (when no laser
// strikes it) or outlasting any laser strike (and, for the shoulder, above its wreck limit), its
// timer away from running out. The body's depth speed is 0, so that the
// part let go keeps its depth. No player may lock in such a frame: a lock
// test leaves d4 as no reading fixes, and the later sprites take it.
inline void right_limb(TwinCase &c, TwinRng &rng, const Body &b, uint32_t slot, uint32_t routine, uint16_t status) {
  const uint32_t at = b.rec + slot;
  const uint32_t bytes = slot == BS_GUN_RIGHT ? 72 : 48;
  for (uint32_t i = 0; i < bytes; i += 4) c.ram32(at + i, rng.next());
  c.ram16(at, status);
  c.ram32(at + BS_SLOT_ROUTINE, routine);
  c.ram16(at + PART_FLASH, arms_cases::flash(rng));
  uint32_t pos, vel, locks, timer;
  if (slot == BS_GUN_RIGHT) {
    pos = GN_X, vel = GN_VX, locks = GN_LOCKS, timer = GN_TIMER;
    c.ram8(at + GN_RELEASED, routine == RA_GUN_RIGHT ? uint8_t(rng.next()) : 255);
  } else if (slot == BS_SHOULDER_RIGHT) {
    pos = SH_POS, vel = SH_VEL, locks = SH_LOCKS, timer = SH_TIMER;
    c.ram8(b.rec + SH_RIGHT_RELEASED, routine == RA_SHOULDER_RIGHT ? uint8_t(rng.next()) : 255);
  } else {
    pos = ARM_POS, vel = ARM_VEL, locks = ARM_LOCKS, timer = ARM_TIMER;
    c.ram8(at + ARM_RELEASED, uint8_t(rng.next()));
  }
  c.ram32(at + pos, uint32_t(b.x + rng.range(-0x4000, 0x4000)));
  c.ram32(at + pos + 4, uint32_t(b.y + rng.range(-0x4000, 0x4000)));
  c.ram32(at + pos + 8, uint32_t(rng.range(0x1000, 0x8000)));
  for (uint32_t i = 0; i < 2; i++) c.ram32(at + vel + 4 * i, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(at + vel + 8, uint32_t(rng.range(-0x100, 0x100)));
  c.ram32(b.rec + BS_VZ, 0);
  locks_cases::area(c, rng, at + locks);
  c.ram16(at + timer, uint16_t(rng.range(2, 60)));
  const uint16_t d = arms_cases::damage(c, at + locks);
  // A lost part struck by a laser is one the copies leave to the boss's
  // own code: lost ones are struck by none.
  uint16_t hp = rng.one_in(3) && d == 0 ? uint16_t(0x8000 | rng.next()) : uint16_t(d + 40 + rng.below(600));
  c.ram16(at + BS_SLOT_HP, hp);
  for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// An arm in its slot with its body routine, following the body (never let
// go: the copies carry no other), its hit points outlasting the strikes.
// No player may lock in such a frame (see right_limb).
inline void arm_body(TwinCase &c, TwinRng &rng, const Body &b, uint32_t slot) {
  const uint32_t at = b.rec + slot;
  c.ram16(at + PART_STATUS, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : ARM_PRESENT);
  c.ram32(at + PART_ROUTINE, slot == ARM_LEFT ? ARM_BODY_LEFT : ARM_BODY_RIGHT);
  c.ram16(at + PART_FLASH, arms_cases::flash(rng));
  c.ram8(at + ARM_BYTE, uint8_t(rng.next()));
  c.ram8(at + ARM_ZOOM, uint8_t(rng.next()));
  c.ram32(at + ARM_SCREEN, rng.next());
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + ARM_POS + 4 * i, rng.next());
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + ARM_VEL + 4 * i, arms_cases::velocity(rng));
  locks_cases::area(c, rng, at + ARM_LOCKS);
  c.ram16(at + ARM_TIMER, arms_cases::timer(rng));
  c.ram8(at + ARM_RELEASED, 0);
  c.ram16(at + PART_HP, arms_cases::hit_points(c, rng, slot, true));
  for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// The wing pieces drifting after their release, each now and then, with
// their break-off frames, the ground scroll, and the sounds held back.
inline void wing_drifts(TwinCase &c, TwinRng &rng, const Body &b) {
  for (uint32_t piece = 0; piece < 4; piece++) {
    if (!rng.one_in(3)) continue;
    const boss_wings::Piece &p = boss_wings::PIECES[piece];
    const uint32_t s = b.rec + boss_wings::slot(piece);
    c.ram16(s + WING_STATUS, 0xFFFF);
    c.ram32(s + WING_ROUTINE, p.drift);
    for (uint32_t off : {WING_X, WING_Y}) c.ram32(s + off, rng.next());
    boss_wings_cases::child(c, rng, b.rec, piece);
    boss_wings_cases::drift_velocity(c, rng, s, p);
    for (uint32_t i = 0; i < WING_FRAME_BYTES; i++)
      c.rom8(p.frames + i, uint8_t(rng.one_in(5) ? 0x80 | rng.next() : rng.below(0x80)));
    c.ram16(s + WING_TIMER, uint16_t(rng.below(WING_FRAME_BYTES)));
  }
  c.ram8(b.rec + BOSS_WING_RELEASE, 0xFF);
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  sound::gate(c, rng, false);
}

// The right gun flying off, lost (a hit on an intact one may wreck it,
// which the copies leave to the boss's own code) and struck by no laser.
inline void gun_flying_off(TwinCase &c, TwinRng &rng, const Body &b) {
  right_limb(c, rng, b, BS_GUN_RIGHT, GN_RIGHT_FLY_OFF, 0xFFFF);
  const uint32_t at = b.rec + BS_GUN_RIGHT;
  c.ram8(at + GN_LOCKS, 0);
  c.ram8(at + GN_LOCKS + LOCK_MASK_2, 0);
  c.ram16(at + BS_SLOT_HP, uint16_t(0x8000 | rng.next()));
  static constexpr uint16_t SCREEN_Y[] = {uint16_t(-223), uint16_t(-224), uint16_t(-222), 0, 100};
  c.ram16(at + GN_SCREEN_Y, rng.pick(SCREEN_Y));
  c.ram16(at + GN_TIMER, uint16_t(rng.next()));
  trig::table(c, rng);
}

}  // namespace boss_states_cases
