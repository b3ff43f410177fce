// Cases of the boss's opening and first attack states: the whole boss as
// the state tail meets it after the state's step (the body below the
// players' plane, its lasers, lock-on and sprites, the side parts every
// frame, the other parts now and then with routines the state's tail
// carries), the movement mode, and the phase monitor's inputs (lost parts
// changing or not, the frame count and hit points about their limits, the
// two reaction tables).
#pragma once

#include <algorithm>
#include <vector>

#include "tests/game/twins/animation.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/boss_scene_cases.h"
#include "tests/game/twins/boss_opening.h"
#include "tests/game/twins/boss_wings_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/guns_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/shoulder_cases.h"
#include "tests/game/twins/sides_cases.h"
#include "tests/game/twins/targeting_cases.h"

namespace opening_cases {

using Routines = std::vector<uint32_t>;

inline bool carries(const Routines &r, uint32_t routine) { return std::find(r.begin(), r.end(), routine) != r.end(); }

// The part routines the boss's own body dispatches.
inline const Routines BODY_ROUTINES = {
    WING_ATTACHED_0, WING_DELAY_0, WING_DRIFT_0, WING_ATTACHED_1, WING_DELAY_1, WING_DRIFT_1,
    WING_ATTACHED_2, WING_DELAY_2, WING_DRIFT_2, WING_ATTACHED_3, WING_DELAY_3, WING_DRIFT_3,
    ANIM_SPRITES,    GN_LEFT_ARMED, GN_LEFT_BURST, GN_LEFT_BODY,  GN_RIGHT_ARMED, GN_RIGHT_BURST,
    GN_RIGHT_BODY,   0x046AE4,      SH_LEFT_BODY,  0x046F06,      SH_RIGHT_BURST, 0x0470CE,
    SH_RIGHT_BODY,   ARM_BODY_LEFT, ARM_BODY_RIGHT, SIDE_BODY_LEFT, SIDE_BODY_RIGHT};

// Those of the first attack states' tails (the waiting states add the
// guns' bursts).
inline const Routines ATTACK_ROUTINES = {
    WING_SPAWN_0,  WING_SPAWN_1,    WING_DRIFT_0,  WING_DRIFT_1,    WING_ATTACHED_2, WING_DRIFT_2,  WING_ATTACHED_3, WING_DRIFT_3,
    ANIM_SPRITES,  LEFT_GUN_START,  GN_LEFT_ARMED,   GN_LEFT_BODY,    GN_RIGHT_ARMED, GN_RIGHT_BODY,  LEFT_FAN_A_ARMED,
    SH_LEFT_FAN_A, 0x046AE4,        SH_LEFT_BODY,    RIGHT_FAN_A_ARMED, SH_RIGHT_FAN_A, 0x0470CE,
    SH_RIGHT_BODY, ARM_BODY_LEFT,   ARM_BODY_RIGHT,  SIDE_BODY_LEFT, SIDE_BODY_RIGHT};

// Those of the flight's tail: the bodies only.
inline const Routines FLIGHT_ROUTINES = {GN_LEFT_BODY,  GN_RIGHT_BODY,  SH_LEFT_BODY,   SH_RIGHT_BODY,
                                         ARM_BODY_LEFT, ARM_BODY_RIGHT, SIDE_BODY_LEFT, SIDE_BODY_RIGHT};

inline Routines with(Routines r, std::initializer_list<uint32_t> more) {
  r.insert(r.end(), more);
  return r;
}

inline Routines common(const Routines &a, const Routines &b) {
  Routines r;
  for (uint32_t x : a)
    if (carries(b, x)) r.push_back(x);
  return r;
}

using namespace boss_scene;

// A depth below (or above) the players' plane, never on it.
inline uint32_t depth(TwinRng &rng) {
  static constexpr uint32_t FIGURES[] = {0x8000, 8192, 8192, 0x2000, 0x100, 0xFFFFFF00, 0x6FF00, 32672, 1};
  if (rng.one_in(2)) return rng.pick(FIGURES);
  uint32_t z = uint32_t(rng.range(-0xFE00, 0x6FF00));
  return z ? z : 0x8000;
}

// The first phase's depth 8192 half the time (where the guns and
// shoulders lie on the players' plane), else any; on the plane itself
// (0) now and then where the state's tail carries it (`plane`).
inline uint32_t phase_depth(TwinRng &rng, bool plane) {
  if (plane && rng.one_in(6)) return 0;
  return rng.one_in(2) ? 8192 : depth(rng);
}

// The body at (x, y, z) with hit points hp (on the plane, with shots on
// the screen, raised to outlast any frame's shots), and everything it
// reads itself. The limbs and the beam and wing slots are empty, their
// hit points any.
inline Body body(TwinCase &c, TwinRng &rng, uint32_t rec, int32_t x, int32_t y, uint32_t z, uint16_t hp) {
  Body b;
  b.rec = rec;
  b.x = x;
  b.y = y;
  b.z = z;
  const bool on_plane = z == 0;
  b.table = !rng.one_in(z == uint32_t(SH_Z_OFFSET) ? 2 : 5);
  if (on_plane && b.table && int16_t(hp) >= 0 && int16_t(hp) < FRAME_DAMAGE_MOST)
    hp = uint16_t(FRAME_DAMAGE_MOST + rng.below(0x400));
  c.ram32(rec + OBJ_POS_X, uint32_t(x));
  c.ram32(rec + OBJ_POS_Y, uint32_t(y));
  c.ram32(rec + OBJ_POS_Z, z);
  c.ram32(rec + OBJECT_HALF_W, 6144);
  c.ram32(rec + OBJECT_HALF_H, 8192);
  c.ram16(rec + BOSS_HIT_POINTS, hp);
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0xFFFF, 0, 1, 2, 0x8000, 0x7FFF};
  c.ram16(rec + OBJ_HIT_FLASH, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(FLASHES));
  c.ram16(rec + BOSS_FRAMES, uint16_t(rng.next()));
  c.ram8(rec + BOSS_BEAM, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram8(rec + BOSS_HARMLESS, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
  for (uint32_t off : {uint32_t(OBJ_SCREEN_X), uint32_t(BOSS_ZOOM)}) c.ram32(rec + off, rng.next());
  c.ram32(rec + BOSS_TARGET, rng.one_in(2) ? PLAYER_1 : PLAYER_2);

  // Shots about one of the body's boxes (own, left, right), the right side
  // part's (which may lie on the plane) or all of them; the ships about
  // them.
  const bullet_cases::Box boxes[] = {
      box_about(x, y, -6144, 6144, -8192, 8192),
      box_about(x, y, 4096, 12288, -8192, 8192),
      box_about(x, y, -12288, 12288, -18432, 8192),
      box_about(x, y, -6144, -2048, -18432, -8192),
      box_about(x, y, 2048, 6144, -18432, -8192),
  };
  hitbox_cases::table(c, rng, boxes[rng.below(on_plane ? 5 : 3)]);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE,
            uint16_t(rng.below(4) << 14 | rng.below(SHOT_AMOUNT_MOST + 1)));
  if (!b.table) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  hitbox_cases::player_boxes(c, rng, boxes[rng.below(on_plane ? 5 : 3)], PLAYER_BODY_BOX);

  targeting_cases::players_around(c, rng, x >> 8, y >> 8, true);

  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  static constexpr uint8_t TARGETABLE[] = {0, 1, 2, 3, 3, 3, 0xFC, 0x81};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(TARGETABLE));
  // A destroyed body at a depth the emitter may refuse is never brought
  // back to the laser floor, so that it reaches no lock-on.
  int16_t d = depth_list::divisor(z);
  if (!on_plane && int16_t(hp) < 0 && (d <= 0 || d >= DEPTH_ZOOM_BYTES)) c.ram8(rec + BOSS_HARMLESS, 255);

  b.camera = uint32_t(x) - emitter_cases::distance(rng);
  c.ram32(CAMERA_X, b.camera);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  if (on_plane) depth_list::list(c, rng);
  else below_plane(c, rng, b, b.camera, may_lock(c, b));

  for (uint32_t s : LIMB_SLOTS) {
    c.ram16(rec + s, 0);
    c.ram16(rec + s + 2, uint16_t(rng.one_in(3) ? 0x8000 | rng.next() : rng.below(0x8000)));
  }
  for (uint32_t s : WING_SLOTS) c.ram16(rec + s, 0);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return b;
}

// A wing piece with one of its routines that the tail carries: its spawn
// (pieces 0 and 1), held, its delay (pieces 2 and 3 never to its end) or
// its drift. The drift of
// pieces 2 and 3 reads its table by the whole of d5, whose upper word no
// routine fixes after the animated sprites' emitter: not with those
// (`beam`).
inline bool wing(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t piece, const Routines &r, bool &release,
                 bool beam) {
  const boss_wings::Piece &p = boss_wings::PIECES[piece];
  uint32_t n = 0;
  uint32_t options[4];
  for (uint32_t routine : {p.spawn, p.attached, p.delay, p.drift})
    if (carries(r, routine) && !(beam && piece >= 2 && routine == p.drift)) options[n++] = routine;
  if (!n) return false;
  const uint32_t routine = options[rng.below(n)];
  const uint32_t s = rec + boss_wings::slot(piece);
  if (piece >= 2 && routine == p.attached) release = false;
  if (routine == p.spawn) {
    // The child's records: full now and then (no piece then).
    pools::occupy(c, rng, pools::ENEMY_TAIL);
    pools::handler(c, rng, pools::ENEMY_TAIL, WING_KIND);
  }
  c.ram16(s + WING_STATUS, 0xFFFF);
  c.ram32(s + WING_ROUTINE, routine);
  for (uint32_t off : {WING_X, WING_Y}) c.ram32(s + off, rng.next());
  boss_wings_cases::child(c, rng, rec, piece);
  boss_wings_cases::drift_velocity(c, rng, s, p);
  for (uint32_t i = 0; i < WING_FRAME_BYTES; i++)
    c.rom8(p.frames + i, uint8_t(rng.one_in(5) ? 0x80 | rng.next() : rng.below(0x80)));
  uint16_t timer = uint16_t(rng.below(WING_FRAME_BYTES));
  if (routine == p.delay) {
    static constexpr uint16_t TIMERS[] = {0, 1, 2, 17, 32, 0xFFFF};
    timer = rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(0, 33));
    if (piece >= 2 && int16_t(timer) < 1) timer = 1;
  }
  c.ram16(s + WING_TIMER, timer);
  return true;
}

// A part's hit points that outlast the strikes on its lock area, or lost.
inline uint16_t outlasting(const TwinCase &c, TwinRng &rng, uint32_t area, uint16_t hp) {
  if (rng.one_in(3)) return uint16_t(0x8000 | rng.next());
  uint16_t d = arms_cases::damage(c, area);
  bool harmless = arms_cases::written(c, c.a[4] + BOSS_HARMLESS, 1) != 0;
  if (harmless || int32_t(int16_t(hp)) >= d) return hp;
  return uint16_t(d + rng.below(40));
}

// What the parts may meet beside their routines.
struct PartOptions {
  uint16_t difficulty = 0;
  bool beam = true;            // the beam slot may be present (animated sprites, gun start-up)
  bool wings = true;           // the wing slots may be present
  bool heavy_bits_idle = true; // a shoulder not holding its heavy shot must not see its bit
  int limbs = 2;               // a limb is present one time in `limbs`
  bool plane_parts = false;    // guns and shoulders may lie on the players' plane (no shot there)
};

// The parts other than the side parts, each present now and then with one
// of the routines `r` carries for it. Guns and shoulders on the players'
// plane (the body at 8192) come only where the tail carries them there and
// no shot is on the screen.
inline void parts(TwinCase &c, TwinRng &rng, const Body &b, const Routines &r, const PartOptions &o) {
  const uint32_t rec = b.rec;
  const bool beam = o.beam && carries(r, ANIM_SPRITES) && rng.one_in(3);
  if (beam) {
    c.ram16(rec + 704, 0xFFFF);
    c.ram32(rec + 712, ANIM_SPRITES);
    animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
    animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
  } else if (o.beam && carries(r, LEFT_GUN_START) && rng.one_in(6)) {
    // The left gun's start-up in the beam's slot: the gun set up anew
    // after its own routine has run.
    c.ram16(rec + 704, 0xFFFF);
    c.ram32(rec + 712, LEFT_GUN_START);
  }
  bool release = rng.one_in(2);
  if (o.wings)
    for (uint32_t piece = 0; piece < 4; piece++)
      if (rng.one_in(3)) wing(c, rng, rec, piece, r, release, beam);
  c.ram8(rec + BOSS_WING_RELEASE, release ? 0xFF : 0);
  c.ram32(BOSS_RANDOM, rng.next());
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  sound::gate(c, rng, false);

  uint8_t requests = uint8_t(rng.next());
  bool no_players = false;
  guns_cases::bullets(c, rng);
  shoulder_cases::bullets(c, rng, 0xFFFF);

  const bool on_plane_ok = o.plane_parts && !b.table;
  static constexpr uint32_t GUN_ROUTINES[2][4] = {{GN_LEFT_BODY, GN_LEFT_BODY, GN_LEFT_ARMED, GN_LEFT_BURST},
                                                  {GN_RIGHT_BODY, GN_RIGHT_BODY, GN_RIGHT_ARMED, GN_RIGHT_BURST}};
  for (int right = 0; right < 2; right++) {
    if (!rng.one_in(o.limbs)) continue;
    uint32_t routine = GUN_ROUTINES[right][rng.below(4)];
    if (!carries(r, routine)) routine = GUN_ROUTINES[right][0];
    if (!carries(r, routine)) continue;
    const int32_t dir = right ? 1 : -1;
    int32_t offset[3] = {dir * 0x4C00, -20480, -8192};
    if (rng.one_in(4))
      for (int32_t &off : offset) off = rng.range(-0x6000, 0x6000);
    if (b.z + uint32_t(offset[2]) == 0 && !on_plane_ok) continue;
    uint32_t at = rec + (right ? GN_RIGHT : GN_LEFT);
    c.ram16(at + GN_STATUS, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : 1);
    c.ram32(at + GN_ROUTINE, routine);
    c.ram16(at + GN_FLASH, guns_cases::flash(rng));
    c.ram8(at + GN_WRECKED, rng.one_in(3) ? 255 : 0);
    c.ram8(at + GN_ZOOM, uint8_t(rng.next()));
    c.ram32(at + GN_SCREEN_X, rng.next());
    for (uint32_t i = 0; i < 3; i++) c.ram32(at + GN_X + 4 * i, rng.next());
    for (uint32_t i = 0; i < 3; i++) c.ram32(at + GN_VX + 4 * i, uint32_t(guns_cases::velocity(rng)));
    for (uint32_t i = 0; i < 3; i++) c.ram32(at + GN_OFFSET_X + 4 * i, uint32_t(offset[i]));
    locks_cases::area(c, rng, at + GN_LOCKS);
    c.ram16(at + GN_TIMER, guns_cases::timer(rng));
    static constexpr uint16_t COUNTS[] = {0, 1, 2, 3, 0xFFFF, 0x8000};
    c.ram16(at + GN_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(8)));
    c.ram8(at + GN_RELEASED, 0);
    static constexpr uint16_t HPS[] = {629, 0, 1, 39, 40, 0x7FFF};
    uint16_t hp = rng.one_in(2) ? rng.pick(HPS) : uint16_t(rng.below(0x8000));
    c.ram16(at + GN_HP, outlasting(c, rng, at + GN_LOCKS, hp));
    if (routine == GN_LEFT_ARMED || routine == GN_RIGHT_ARMED) {
      uint8_t mask = uint8_t(1u << right);
      requests = rng.one_in(3) ? uint8_t(requests & ~mask) : uint8_t(requests | mask);
    }
  }

  // The shoulders, off the players' plane only.
  static constexpr uint32_t LEFT_ROUTINES[] = {SH_LEFT_BODY,     SH_LEFT_BODY,  0x046AE4,
                                               LEFT_FAN_A_ARMED, SH_LEFT_FAN_A, SH_LEFT_RECOIL};
  static constexpr uint32_t RIGHT_ROUTINES[] = {SH_RIGHT_BODY,     SH_RIGHT_BODY,  0x046F06,       SH_RIGHT_BURST,
                                                0x0470CE,          RIGHT_FAN_A_ARMED, SH_RIGHT_FAN_A, SH_RIGHT_RECOIL};
  const bool shoulder_on_plane = b.z == uint32_t(SH_Z_OFFSET) && !on_plane_ok;
  uint32_t held[2] = {0, 0};
  for (bool right : {false, true}) {
    if (shoulder_on_plane || !rng.one_in(o.limbs)) continue;
    shoulder_cases::Scene sc;
    sc.rec = rec;
    sc.s = shoulder_cases::side(right);
    uint32_t at = rec + sc.s.slot;
    uint32_t routine = right ? rng.pick(RIGHT_ROUTINES) : rng.pick(LEFT_ROUTINES);
    if (!carries(r, routine)) routine = right ? SH_RIGHT_BODY : SH_LEFT_BODY;
    if (!carries(r, routine)) continue;
    held[right] = routine;
    c.ram16(at + SH_STATUS, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : 0xFFFF);
    c.ram32(at + SH_ROUTINE, routine);
    c.ram16(at + SH_FLASH, arms_cases::flash(rng));
    bool wrecked = rng.one_in(2);
    c.ram8(at + SH_WRECKED, wrecked ? 255 : 0);
    c.ram8(at + SH_ZOOM, uint8_t(rng.next()));
    c.ram32(at + SH_SCREEN_X, rng.next());
    for (uint32_t i = 0; i < 3; i++) c.ram32(at + SH_POS + 4 * i, rng.next());
    for (uint32_t i = 0; i < 3; i++) c.ram32(at + SH_VEL + 4 * i, arms_cases::velocity(rng));
    locks_cases::area(c, rng, at + SH_LOCKS);
    c.ram16(at + SH_TIMER, arms_cases::timer(rng));
    c.ram16(at + SH_COUNT, uint16_t(rng.next()));
    if (routine == SH_RIGHT_BURST) shoulder_cases::firing(c, rng, sc, 6);
    if (routine == SH_LEFT_FAN_A || routine == SH_RIGHT_FAN_A) {
      // A fan under way whose next bullet is not due this frame: the timer
      // still running, or run out on the count's end.
      static constexpr uint16_t RUNNING[] = {1, 2, 11, 0x7FFF, 0x8000};
      static constexpr uint16_t ENDING[] = {0, 0xFFFF, 0x8001};
      static constexpr uint16_t LAST[] = {0, 0xFFFF, 0x8001};
      if (rng.one_in(3)) {
        c.ram16(at + SH_TIMER, rng.pick(ENDING));
        c.ram16(at + SH_COUNT, rng.pick(LAST));
      } else {
        c.ram16(at + SH_TIMER, rng.one_in(2) ? rng.pick(RUNNING) : uint16_t(rng.range(1, 12)));
        c.ram16(at + SH_COUNT, uint16_t(rng.range(-2, 5)));
      }
    }
    c.ram8(rec + sc.s.released, 0);
    static constexpr uint32_t OFFSETS[] = {SH_REST_OFFSET, SH_RECOIL_OFFSET};
    c.ram32(rec + sc.s.offset, rng.one_in(4) ? rng.next() : rng.pick(OFFSETS));
    c.ram16(at + SH_HP, outlasting(c, rng, at + SH_LOCKS, uint16_t(shoulder_cases::hit_points(rng, 0))));
    uint32_t bit = routine == 0x046F06                                               ? SH_BURST_BIT
                   : routine == LEFT_FAN_A_ARMED || routine == RIGHT_FAN_A_ARMED ? SH_FAN_A_BIT
                                                                                    : SH_HEAVY_BIT;
    uint8_t mask = uint8_t(1u << (bit + sc.s.bit));
    bool set = !rng.one_in(3);
    if (bit == SH_FAN_A_BIT && o.difficulty >= 48) set = false;  // the fan's first bullet would be due at once
    requests = set ? uint8_t(requests | mask) : uint8_t(requests & ~mask);
    if (set && !wrecked && (routine == 0x046AE4 || routine == 0x0470CE)) no_players = true;
  }
  // A shoulder that does not hold its heavy shot must not see its bit.
  if (o.heavy_bits_idle)
    for (int right = 0; right < 2; right++)
      if (held[right] && held[right] != (right ? 0x0470CEu : 0x046AE4u))
        requests = uint8_t(requests & ~(1u << (SH_HEAVY_BIT + right)));
  c.ram8(rec + BOSS_REQUESTS, requests);
  if (no_players) c.ram8(SH_PLAYERS_IN_PLAY, uint8_t(arms_cases::written(c, SH_PLAYERS_IN_PLAY, 1) & 0xFC));

  for (uint32_t slot : {ARM_LEFT, ARM_RIGHT}) {
    if (!rng.one_in(o.limbs)) continue;
    uint32_t routine = slot == ARM_LEFT ? ARM_BODY_LEFT : ARM_BODY_RIGHT;
    if (!carries(r, routine)) continue;
    uint32_t at = rec + slot;
    c.ram16(at + PART_STATUS, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : ARM_PRESENT);
    c.ram32(at + PART_ROUTINE, routine);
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
  }

  // A lock test leaves d4 as no reading fixes, and the sprites after it
  // take its bits 8-15: with a gun, shoulder or arm present no player may
  // lock this frame.
  bool locking_part = false;
  for (uint32_t s : LIMB_SLOTS) locking_part |= arms_cases::written(c, rec + s, 2) != 0;
  if (locking_part)
    for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// The whole boss after the state's step: body, side parts, and most of the
// time the other parts.
inline Body boss(TwinCase &c, TwinRng &rng, uint32_t rec, int32_t x, int32_t y, uint32_t z, uint16_t hp,
                 const Routines &r, const PartOptions &o) {
  Body b = body(c, rng, rec, x, y, z, hp);
  sides(c, rng, b, RIGHT_SIDE);
  if (!rng.one_in(4)) {
    parts(c, rng, b, r, o);
  } else {
    c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
    c.ram8(rec + BOSS_REQUESTS, uint8_t(rng.next()));
    guns_cases::bullets(c, rng);
  }
  c.ram16(DIFFICULTY, o.difficulty);
  return b;
}

// A place on the screen's scale in 24.8: mostly near the middle.
inline int32_t place(TwinRng &rng) {
  return targeting_cases::around(rng, 0x400, 0x1800) * 256 + int32_t(rng.below(256));
}

// The movement mode, one of `modes`, and the velocities it works on.
inline void motion(TwinCase &c, TwinRng &rng, uint32_t rec, std::initializer_list<uint32_t> modes) {
  std::vector<uint32_t> m(modes);
  c.ram32(rec + BOSS_MOVEMENT, m[rng.below(uint32_t(m.size()))]);
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, BOSS_TARGET_VX, BOSS_TARGET_VY}) {
    uint32_t v = boss_cases::velocity(rng);
    if (rng.one_in(2)) v = uint32_t(int32_t(v) % 0x800);  // the body stays about the screen
    c.ram32(rec + off, v);
  }
}

// A difficulty level: the worked figure 5, small ones, and now and then
// (where `any`) large ones and words that wrap. Large ones stay below
// 0x3FE0, where the bullets' speed words that the parts' bursts index by
// the level lie within the table's ROM.
inline uint16_t difficulty(TwinRng &rng, bool any) {
  static constexpr uint16_t LEVELS[] = {0, 5, 1, 2, 3, 7, 14, 15, 20, 21, 47};
  if (any && rng.one_in(6)) return rng.one_in(2) ? uint16_t(rng.range(48, 0x3FDF)) : uint16_t(0xFFFF - rng.below(2));
  return rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(48));
}

// A timer word: running out now (0, negative), about to, or any.
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 0xFFFF, 0x8000, 0x7FFF, 11, 12, 31, 32};
  return rng.one_in(4) ? uint16_t(rng.next()) : rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(70));
}

// The phase monitor's hit points: about the threshold 2159 and the cap
// 2339, negative, or any.
inline uint16_t monitor_hp(TwinRng &rng) {
  static constexpr uint16_t FIGURES[] = {2159, 2160, 2158, 2339, 2340, 2400, 2300, 4175, 0, 0xFFFF, 0x8000, 1979};
  if (rng.one_in(4)) return uint16_t(rng.next());
  return rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.range(1900, 2600));
}

// The rest of the monitor's inputs, once every part's hit points are
// written: the frame count about 1920 or stopped, the previous loss mask
// (the present one half the time, else with some bits changed: side parts
// only, guns, shoulders and arms of one side or both, mixes), the two
// reaction tables.
inline void monitor(TwinCase &c, TwinRng &rng, uint32_t rec) {
  static constexpr uint16_t FRAMES[] = {1918, 1919, 1919, 1920, 0, 1, 0xFFFF, 0x8000, 0x7FFF, 1000};
  c.ram16(rec + BOSS_PHASE_FRAMES, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(FRAMES));
  uint8_t mask = 0;
  for (uint32_t i = 0; i < 8; i++)
    if (int16_t(arms_cases::written(c, rec + LOSS_WORDS[i], 2)) < 0) mask = uint8_t(mask | 1u << i);
  static constexpr uint8_t CHANGES[] = {0x40, 0x80, 0xC0, 0x01, 0x02, 0x03, 0x04, 0x10, 0x14,
                                        0x08, 0x20, 0x28, 0x24, 0x18, 0x05, 0x0A, 0x41, 0x3F, 0xFF};
  uint8_t changed = 0;
  if (rng.one_in(2)) changed = rng.one_in(4) ? uint8_t(1 + rng.below(255)) : rng.pick(CHANGES);
  c.ram8(rec + BOSS_LOSS_MASK, uint8_t(mask ^ changed));
  c.ram8(rec + BOSS_LOSS_CHANGED, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 3; i++) {
    c.rom32(GUN_LOSS_STATES + 4 * i, 0x00043000u + (rng.next() & 0xFFE));
    c.rom32(LIMB_LOSS_STATES + 4 * i, 0x00043000u + (rng.next() & 0xFFE));
  }
}

}  // namespace opening_cases

namespace opening_cases {

// One rise step from depth z at vertical speed vz: the new depth, and vz
// updated.
inline uint32_t rise(uint32_t z, uint32_t &vz) {
  int32_t d = std::clamp(int32_t(z - 8192) >> 5, 192, 896);
  vz += uint32_t(int32_t(uint32_t(d) - vz) >> 3);
  return z - vz;
}

// A depth and speed of the rise: its start (0x8000, still), its last
// steps about 8192, or any depth from the plane's 8192 down.
inline void rising(TwinRng &rng, uint32_t &z, uint32_t &vz) {
  static constexpr uint32_t DEPTHS[] = {0x8000, 0x8000, 8192 + 192, 8192 + 168, 8193, 8192 + 200, 8192 + 400, 0x10000};
  static constexpr uint32_t SPEEDS[] = {0, 0, 96, 192, 168, 896, 700};
  z = rng.one_in(2) ? rng.pick(DEPTHS) : uint32_t(rng.range(8193, 0x20000));
  vz = rng.one_in(2) ? rng.pick(SPEEDS) : uint32_t(rng.range(-0x100, 0x400));
}

}  // namespace opening_cases
