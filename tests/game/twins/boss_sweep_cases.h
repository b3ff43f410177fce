// Cases of the boss's sweeping body states: a whole boss frame. The body
// on the players' plane or below it with the world its tail meets (shots,
// ships, lasers, lists, the lock-on), the side parts, and the guns,
// shoulders, arms, beam and wing pieces present only with the routines the
// state carries for them on the frame's path (a slot that would hold any
// other is left empty, with its hit points and routine for the setters);
// the phase monitor's loss mask, count, hit points and reaction tables; the
// sweep's target, camera, side and random word; the movement mode and the
// velocities it reads. Hits never wreck or destroy a part: the guns' and
// shoulders' lock areas are empty and they stay off the players' plane,
// the arms' hit points outlast the lasers striking them.
#pragma once

#include <algorithm>
#include <vector>

#include "tests/game/twins/animation.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/boss_scene_cases.h"
#include "tests/game/twins/boss_sweep.h"
#include "tests/game/twins/boss_wings_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/enemy_shots.h"
#include "tests/game/twins/guns_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/shoulder_cases.h"
#include "tests/game/twins/sides_cases.h"
#include "tests/game/twins/targeting_cases.h"
#include "tests/game/twins/trig.h"

namespace boss_sweep_cases {

using Routines = std::vector<uint32_t>;

inline const Routines FOUR_MODES{BOSS_BRAKE, BOSS_APPROACH_8, BOSS_APPROACH_32, BOSS_GLIDE};

// What a state carries at its tail on a path: whether the body and the
// side parts may be on the players' plane, the movement modes, the
// routines a present gun or shoulder may hold (per side), the arms that
// may be present (their body routine, 0 for none) and whether the beam
// and the wing pieces may be.
struct Build {
  bool body_plane, sides_plane;
  Routines modes;
  Routines gun[2], shoulder[2];
  uint32_t arm[2];
  bool wings;
};

inline bool holds(const Routines &r, uint32_t v) { return std::find(r.begin(), r.end(), v) != r.end(); }

inline Routines common(const Routines &a, const Routines &b) {
  Routines r;
  for (uint32_t v : a)
    if (holds(b, v)) r.push_back(v);
  return r;
}

// What two builds both carry: a path that runs on into another state's
// code meets both.
inline Build meet(const Build &a, const Build &b) {
  Build m{a.body_plane && b.body_plane, a.sides_plane && b.sides_plane, common(a.modes, b.modes), {}, {}, {}, a.wings && b.wings};
  for (int s = 0; s < 2; s++) {
    m.gun[s] = common(a.gun[s], b.gun[s]);
    m.shoulder[s] = common(a.shoulder[s], b.shoulder[s]);
    m.arm[s] = a.arm[s] == b.arm[s] ? a.arm[s] : 0;
  }
  return m;
}

// The builds of the states.
inline const Build LAUNCH_WAIT{false, false, FOUR_MODES, {{GN_LEFT_BODY}, {GN_RIGHT_BODY}},
                               {{SH_LEFT_BODY}, {SH_RIGHT_BODY}}, {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build LAUNCH{false, false, FOUR_MODES,
                          {{BS_GUN_L_LAUNCH, GN_LEFT_LAUNCH_STEP, GN_LEFT_BODY}, {BS_GUN_R_LAUNCH, GN_RIGHT_LAUNCH_STEP, GN_RIGHT_BODY}},
                          {{BS_SH_L_HEAVY}, {BS_SH_R_HEAVY}}, {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build SWEEP{false, false, FOUR_MODES, {{GN_LEFT_BODY}, {GN_RIGHT_BODY}},
                         {{BS_SH_L_HEAVY}, {BS_SH_R_HEAVY}}, {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build BURSTS{true, true, FOUR_MODES, {}, {}, {0, 0}, false};
inline const Build SHORT_SWEEP{true, true, FOUR_MODES,
                               {{GN_LEFT_BODY, GN_LEFT_ARMED, GN_LEFT_BURST}, {GN_RIGHT_BODY, GN_RIGHT_ARMED, GN_RIGHT_BURST}},
                               {{BS_SH_L_HEAVY, SH_LEFT_BODY, BS_SH_L_FAN_A, SH_LEFT_FAN_A},
                                {BS_SH_R_HEAVY, SH_RIGHT_BODY, BS_SH_R_FAN_A, SH_RIGHT_FAN_A}},
                               {ARM_BODY_LEFT, ARM_BODY_RIGHT}, true};
inline const Build CHARGE{false, false, FOUR_MODES, {{GN_LEFT_BODY}, {GN_RIGHT_BODY}},
                          {{BS_SH_L_HEAVY, SH_LEFT_BODY}, {BS_SH_R_HEAVY, SH_RIGHT_BODY}},
                          {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build CHARGE_SETUP{false, false, {BOSS_BRAKE}, {{GN_LEFT_BODY}, {GN_RIGHT_BODY}},
                                {{BS_SH_L_HEAVY, SH_LEFT_BODY}, {BS_SH_R_HEAVY, SH_RIGHT_BODY}},
                                {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build VOLLEY{true, true, {BOSS_BRAKE, BOSS_APPROACH_8, BOSS_APPROACH_32}, {},
                          {{BS_SH_L_HEAVY, BS_SH_L_FAN_B}, {BS_SH_R_HEAVY, BS_SH_R_FAN_B}},
                          {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build VOLLEY_PAUSE{true, true, FOUR_MODES,
                                {{GN_LEFT_BODY, GN_LEFT_ARMED, GN_LEFT_BURST}, {GN_RIGHT_BODY, GN_RIGHT_ARMED, GN_RIGHT_BURST}},
                                {{BS_SH_L_HEAVY, SH_LEFT_BODY, BS_SH_L_FAN_A, SH_LEFT_FAN_A},
                                 {BS_SH_R_HEAVY, SH_RIGHT_BODY, BS_SH_R_FAN_A, SH_RIGHT_FAN_A}},
                                {ARM_BODY_LEFT, ARM_BODY_RIGHT}, true};
inline const Build FAN_B_WAIT{true, true, FOUR_MODES, {{GN_LEFT_BODY}, {GN_RIGHT_BODY}},
                              {{BS_SH_L_FAN_B}, {BS_SH_R_FAN_B}}, {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build BARE{true, true, FOUR_MODES, {}, {}, {0, 0}, false};
inline const Build GUNS_RETURN{true, true, {BOSS_GLIDE, BOSS_BRAKE}, {}, {}, {ARM_BODY_LEFT, ARM_BODY_RIGHT}, false};
inline const Build PHASE_TWO{false, false, {BOSS_GLIDE}, {{}, {GN_RIGHT_BODY}}, {{}, {SH_RIGHT_BODY}}, {0, ARM_BODY_RIGHT}, false};

// ---------------------------------------------------------------------------
// The body and its world.

using namespace boss_scene;

// A depth off the plane whose divisor the first emission takes, or any
// non-zero one.
inline uint32_t depth(TwinRng &rng, bool alive) {
  static constexpr uint32_t FIGURES[] = {0x8000, 8192, 0x2000, 0x100, 0xFFFFFF00, 0x6FF00, 0xFFFF0100, 1};
  if (rng.one_in(3)) return rng.pick(FIGURES);
  if (!alive && rng.one_in(3)) return depth_list::depth(rng) | 1;
  uint32_t z = uint32_t(rng.range(-0xFE00, 0x6FF00));
  return z ? z : 0x8000;
}

// The body's hit points: with shots on the plane enough for any frame's
// shots; otherwise about the laser floor and the phase's thresholds, 0 and
// negative ones.
inline uint16_t hit_points(TwinRng &rng, bool shots) {
  static constexpr uint16_t FIGURES[] = {LASER_FLOOR - 1, LASER_FLOOR, 2000, 2158, 2159, 2160, 2339, 2340, 2400, 4175, 0x7FFF, 0, 1};
  static constexpr uint16_t NEGATIVE[] = {0xFFFF, 0x8000, 0x8005, 0xFF00};
  if (shots) return uint16_t(rng.one_in(2) ? rng.range(FRAME_DAMAGE_MOST, 2500) : rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
  if (rng.one_in(5)) return rng.pick(NEGATIVE);
  return rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.below(0x8000));
}

// The body and everything its own part of the tail reads; on the plane
// only where the build carries it.
inline Body body(TwinCase &c, TwinRng &rng, bool plane) {
  Body b;
  b.rec = boss_cases::record(c, rng);
  const uint32_t rec = b.rec;
  int32_t sx = targeting_cases::around(rng, 0x400, 0x1800), sy = targeting_cases::around(rng, 0x400, 0x1800);
  b.x = sx * 256 + int32_t(rng.below(256));
  b.y = sy * 256 + int32_t(rng.below(256));
  const bool on_plane = plane && rng.one_in(2);
  const bool negative_at_entry = rng.one_in(6);
  b.table = !rng.one_in(5);
  uint16_t hp = hit_points(rng, on_plane && b.table && !negative_at_entry);
  if (negative_at_entry) hp |= 0x8000;
  const bool alive = int16_t(hp) >= 0;
  b.z = on_plane ? 0 : depth(rng, alive);
  c.ram32(rec + OBJ_POS_X, uint32_t(b.x));
  c.ram32(rec + OBJ_POS_Y, uint32_t(b.y));
  c.ram32(rec + OBJ_POS_Z, b.z);
  c.ram32(rec + OBJECT_HALF_W, 6144);
  c.ram32(rec + OBJECT_HALF_H, 8192);
  c.ram16(rec + BOSS_HIT_POINTS, hp);
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0xFFFF, 0, 1, 2, 0x8000, 0x7FFF};
  c.ram16(rec + OBJ_HIT_FLASH, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(FLASHES));
  c.ram16(rec + BOSS_FRAMES, uint16_t(rng.next()));
  c.ram8(rec + BOSS_BEAM, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
  c.ram8(rec + BOSS_HARMLESS, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
  for (uint32_t off : {uint32_t(OBJ_SCREEN_X), uint32_t(BOSS_ZOOM)}) c.ram32(rec + off, rng.next());

  // Shots about one of the boxes: the own box, the left or right one, the
  // right side part's, or all of them.
  const bullet_cases::Box boxes[] = {
      box_about(b.x, b.y, -6144, 6144, -8192, 8192),
      box_about(b.x, b.y, -6144, -2048, -18432, -8192),
      box_about(b.x, b.y, 2048, 6144, -18432, -8192),
      box_about(b.x, b.y, 4096, 12288, -8192, 8192),
      box_about(b.x, b.y, -12288, 12288, -18432, 8192),
  };
  hitbox_cases::table(c, rng, boxes[rng.below(5)]);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE,
            uint16_t(rng.below(4) << 14 | rng.below(SHOT_AMOUNT_MOST + 1)));
  if (!b.table) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  hitbox_cases::player_boxes(c, rng, boxes[rng.below(5)], PLAYER_BODY_BOX);

  targeting_cases::players_around(c, rng, sx, sy, true);
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  static constexpr uint8_t TARGETABLE[] = {0, 1, 2, 3, 3, 3, 0xFC, 0x81};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(TARGETABLE));
  // A destroyed body at a depth the emitter may refuse is never brought
  // back to the laser floor, so that it reaches no lock-on.
  int16_t d = depth_list::divisor(b.z);
  if (!on_plane && !alive && (d <= 0 || d >= DEPTH_ZOOM_BYTES)) c.ram8(rec + BOSS_HARMLESS, 255);

  // The camera near the body, as the sweep steers the body about it: the
  // direction to the sweep's target then spans less than 16 bits in screen
  // units.
  static constexpr int32_t NEAR[] = {0x1234, 0x5680, -0x100, -1, 0, 0xFF};
  uint32_t camera = uint32_t(b.x) - uint32_t(rng.one_in(4) ? rng.pick(NEAR) : rng.range(-0x20000, 0x20000));
  b.camera = camera;
  c.ram32(CAMERA_X, camera);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  if (!on_plane) below_plane(c, rng, b, camera, may_lock(c, b));
  else depth_list::list(c, rng);

  for (uint32_t s : LIMB_SLOTS) c.ram16(rec + s, 0);
  for (uint32_t s : WING_SLOTS) c.ram16(rec + s, 0);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return b;
}

// The start of a case: the body and the side parts as the build carries
// them, and the target record one of the players.
inline Body begin(TwinCase &c, TwinRng &rng, const Build &build) {
  Body b = body(c, rng, build.body_plane);
  sides(c, rng, b, build.sides_plane ? RIGHT_SIDE : NO_SIDE);
  c.ram32(b.rec + BOSS_TARGET, rng.one_in(2) ? PLAYER_1 : PLAYER_2);
  return b;
}

// ---------------------------------------------------------------------------
// The guns, shoulders and arms.

// A gun or shoulder as the state's own step sees it: present (its status
// word non-zero) or not, its hit points, wrecked byte, status and routine
// at entry, and the routine the step hands it while it has hit points (0:
// none).
struct Limb {
  bool present = false;
  uint16_t status = 0, hp = 0;
  bool wrecked = false;
  uint32_t routine = 0, handed = 0;
  uint32_t dispatched() const { return handed && int16_t(hp) >= 0 ? handed : routine; }
};

// What the frame's part dispatch meets: the limbs and the request byte as
// the state's step leaves it.
struct Plan {
  Limb gun[2], shoulder[2];
  uint8_t requests = 0;
};

// Hit points of a part: lost, 0, at the wreck edges or any.
inline uint16_t part_hp(TwinRng &rng) {
  static constexpr uint16_t FIGURES[] = {0, 1, 35, 36, 39, 40, 569, 629, 0x7FFF, 0xFFFF, 0x8000};
  return rng.one_in(2) ? rng.pick(FIGURES) : uint16_t(rng.next());
}

// A limb with random fields: present half the time with one of `routines`
// at entry (any long otherwise), a status word non-zero when present.
inline Limb limb(TwinRng &rng, const Routines &routines, uint16_t present_status) {
  Limb l;
  l.present = !routines.empty() && rng.one_in(2);
  l.status = l.present ? (rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : present_status) : 0;
  l.hp = part_hp(rng);
  l.wrecked = rng.one_in(3);
  l.routine = l.present ? routines[rng.below(uint32_t(routines.size()))] : rng.next();
  return l;
}

// A ROM flight-script entry at `at`; returns its z velocity word.
inline int16_t script_entry(TwinCase &c, TwinRng &rng, uint32_t at) {
  guns_cases::script_entry(c, rng, at);
  int16_t vz = int16_t(rng.one_in(4) ? uint16_t(rng.next()) : uint16_t(rng.range(-0x200, 0x200)));
  c.rom16(at + 8, uint16_t(vz));
  return vz;
}

// A gun in flight, launched on this frame (its launch routine's first
// step) or later in the launch script (the flight step), off the players'
// plane after its move.
inline void flight(TwinCase &c, TwinRng &rng, const Body &b, const guns_cases::Gun &g, bool first) {
  const uint32_t script = g.right ? GN_RIGHT_LAUNCH_SCRIPT : GN_LEFT_LAUNCH_SCRIPT;
  guns_cases::flight_fields(c, rng, g);
  int32_t vz = int32_t(arms_cases::written(c, g.at(GN_VZ), 4));
  uint16_t t = first ? uint16_t(rng.next()) : guns_cases::timer(rng);
  bool reads = first || int16_t(uint16_t(t - 1)) < 0;
  uint32_t at = script;
  if (!first) at += 2 * rng.below((GN_LAUNCH_ROOM - GN_ENTRY_BYTES) / 2 + 1);
  c.ram16(g.at(GN_TIMER), t);
  c.ram32(g.at(GN_SCRIPT), first ? rng.next() : at);
  if (reads) vz = script_entry(c, rng, at);
  int32_t ox = rng.range(-0x8000, 0x8000);
  int32_t oy = GN_OFFSET_UP + rng.range(-0x800, 0x800);
  int32_t oz = rng.one_in(4) ? rng.range(-0x8000, 0x2000) : GN_LAUNCH_DEEPEST + rng.range(-0x200, 0x200);
  for (;;) {
    int32_t nz = int32_t(uint32_t(oz) + uint32_t(vz));
    if (nz >= GN_LAUNCH_DEEPEST + 1) nz = GN_LAUNCH_DEEPEST;
    if (b.z + uint32_t(nz) != 0) break;
    oz -= 0x100;
  }
  c.ram32(g.at(GN_OFFSET_X), uint32_t(ox));
  c.ram32(g.at(GN_OFFSET_Y), uint32_t(oy));
  c.ram32(g.at(GN_OFFSET_Z), uint32_t(oz));
}

// A gun attached to the body, off the players' plane.
inline void attached(TwinCase &c, TwinRng &rng, const Body &b, const guns_cases::Gun &g) {
  const int32_t dir = g.right ? 1 : -1;
  int32_t offset[3] = {dir * 0x4C00, -20480, -8192};
  if (rng.one_in(4))
    for (int32_t &o : offset) o = rng.range(-0x6000, 0x6000);
  if (b.z + uint32_t(offset[2]) == 0) offset[2] -= 0x100;
  for (uint32_t i = 0; i < 3; i++) c.ram32(g.at(GN_VX + 4 * i), uint32_t(guns_cases::velocity(rng)));
  for (uint32_t i = 0; i < 3; i++) c.ram32(g.at(GN_OFFSET_X + 4 * i), uint32_t(offset[i]));
  c.ram16(g.at(GN_TIMER), guns_cases::timer(rng));
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 3, 0xFFFF, 0x8000};
  c.ram16(g.at(GN_COUNT), rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(8)));
}

// The gun of side `right` as planned; present only where the build
// carries the routine the dispatch meets.
inline void gun(TwinCase &c, TwinRng &rng, const Body &b, const Build &build, const Limb &l, bool right) {
  const guns_cases::Gun g{b.rec, b.rec + (right ? GN_RIGHT : GN_LEFT), right};
  const uint32_t r = l.dispatched();
  const bool present = l.present && holds(build.gun[right], r);
  c.ram16(g.at(GN_STATUS), present ? l.status : 0);
  c.ram16(g.at(GN_HP), l.hp);
  c.ram32(g.at(GN_ROUTINE), l.routine);
  c.ram8(g.at(GN_WRECKED), l.wrecked ? 255 : 0);
  if (!present) return;
  c.ram16(g.at(GN_FLASH), guns_cases::flash(rng));
  c.ram8(g.at(GN_ZOOM), uint8_t(rng.next()));
  c.ram32(g.at(GN_SCREEN_X), rng.next());
  for (uint32_t i = 0; i < 3; i++) c.ram32(g.at(GN_X + 4 * i), rng.next());
  c.ram32(g.at(GN_LOCKS), 0);
  c.ram8(g.at(GN_RELEASED), 0);
  if (r == BS_GUN_L_LAUNCH || r == BS_GUN_R_LAUNCH) flight(c, rng, b, g, true);
  else if (r == GN_LEFT_LAUNCH_STEP || r == GN_RIGHT_LAUNCH_STEP) flight(c, rng, b, g, false);
  else attached(c, rng, b, g);
}

// The shoulder of side `right` as planned; present only where the build
// carries the routine the dispatch meets, a plain body only while its
// heavy-shot bit is clear, and never on the players' plane. Returns
// whether it fires a heavy shot (which runs natively only with no player
// in play).
inline bool shoulder(TwinCase &c, TwinRng &rng, const Body &b, const Build &build, const Limb &l, bool right,
                     uint8_t requests, uint16_t d) {
  shoulder_cases::Scene sc;
  sc.rec = b.rec;
  sc.s = shoulder_cases::side(right);
  const uint32_t at = b.rec + sc.s.slot;
  const uint32_t r = l.dispatched();
  const bool heavy_bit = (requests >> (SH_HEAVY_BIT + sc.s.bit)) & 1;
  bool present = l.present && holds(build.shoulder[right], r) && b.z != uint32_t(SH_Z_OFFSET);
  // The plain body and both fan A routines go on as the plain body, which
  // the states carry only while the heavy-shot bit is clear; a fan A that
  // starts must not be due in its first step (difficulty below 48). Fan B
  // waiting keeps to the same.
  const uint32_t fan_wait = right ? BS_SH_R_FAN_A : BS_SH_L_FAN_A, fan_fire = right ? SH_RIGHT_FAN_A : SH_LEFT_FAN_A;
  const bool fan_bit = (requests >> (SH_FAN_A_BIT + sc.s.bit)) & 1;
  if ((r == (right ? SH_RIGHT_BODY : SH_LEFT_BODY) || r == fan_wait || r == fan_fire) && heavy_bit) present = false;
  if (r == fan_wait && fan_bit && 12 - (d >> 2) - 1 < 0) present = false;
  // Fan B's start: its first step is due at once from difficulty 32 on.
  const uint32_t fan_b = right ? BS_SH_R_FAN_B : BS_SH_L_FAN_B;
  const bool fan_b_bit = (requests >> (SH_FAN_B_BIT + sc.s.bit)) & 1;
  if (r == fan_b && (heavy_bit || (fan_b_bit && 8 - (d >> 2) <= 0))) present = false;
  c.ram16(at + SH_STATUS, present ? l.status : 0);
  c.ram16(at + SH_HP, l.hp);
  c.ram32(at + SH_ROUTINE, l.routine);
  c.ram8(at + SH_WRECKED, l.wrecked ? 255 : 0);
  // The charge flash reads the position of a shoulder that is not present.
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + SH_POS + 4 * i, rng.next());
  if (!present) return false;
  c.ram16(at + SH_FLASH, arms_cases::flash(rng));
  c.ram8(at + SH_ZOOM, uint8_t(rng.next()));
  c.ram32(at + SH_SCREEN_X, rng.next());
  for (uint32_t i = 0; i < 3; i++) c.ram32(at + SH_VEL + 4 * i, arms_cases::velocity(rng));
  c.ram32(at + SH_LOCKS, 0);
  c.ram16(at + SH_TIMER, arms_cases::timer(rng));
  c.ram16(at + SH_COUNT, uint16_t(rng.next()));
  if (r == fan_fire) {
    // A firing step whose timer runs out ends the fan (the count runs out
    // too) or would fire a bullet, which the states do not carry.
    static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 12, 0x8000};
    uint16_t t = rng.pick(TIMERS);
    c.ram16(at + SH_TIMER, t);
    static constexpr uint16_t ENDS[] = {0, 0xFFFF, 0xFFFB};
    static constexpr uint16_t COUNTS[] = {0, 1, 4, 5, 0x8000};
    c.ram16(at + SH_COUNT, int16_t(uint16_t(t - 1)) < 0 ? rng.pick(ENDS) : rng.pick(COUNTS));
  }
  c.ram8(b.rec + sc.s.released, 0);
  static constexpr uint32_t OFFSETS[] = {SH_REST_OFFSET, SH_RECOIL_OFFSET};
  c.ram32(b.rec + sc.s.offset, rng.one_in(4) ? rng.next() : rng.pick(OFFSETS));
  return heavy_bit && r == (right ? BS_SH_R_HEAVY : BS_SH_L_HEAVY);
}

// The arms where the build carries them, following the body, never let
// go, with hit points that outlast the strikes.
inline void arms(TwinCase &c, TwinRng &rng, const Body &b, const Build &build) {
  for (int right = 0; right < 2; right++) {
    const uint32_t slot = right ? ARM_RIGHT : ARM_LEFT;
    const uint32_t at = b.rec + slot;
    c.ram16(at + PART_HP, part_hp(rng));
    if (!build.arm[right] || !rng.one_in(3)) {
      c.ram16(at + PART_STATUS, 0);
      continue;
    }
    c.ram16(at + PART_STATUS, rng.one_in(4) ? uint16_t(1 + rng.below(0xFFFF)) : ARM_PRESENT);
    c.ram32(at + PART_ROUTINE, build.arm[right]);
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
}

// The beam's slot with the animated body sprites and the wing pieces
// drifting, each now and then, where the build carries them. The lower
// pieces (2 and 3) index their frames with the whole of d5, which the
// animated sprites take from a d6 that no reading fixes: they stay out
// while the beam's slot runs.
inline void wings(TwinCase &c, TwinRng &rng, const Body &b, const Build &build) {
  if (!build.wings || !rng.one_in(2)) return;
  const uint32_t rec = b.rec;
  const bool sprites = rng.one_in(2);
  for (uint32_t piece = 0; piece < 4; piece++) {
    if (rng.one_in(2) || (sprites && piece >= 2)) continue;
    const boss_wings::Piece &p = boss_wings::PIECES[piece];
    const uint32_t s = rec + boss_wings::slot(piece);
    c.ram16(s + WING_STATUS, 0xFFFF);
    c.ram32(s + WING_ROUTINE, p.drift);
    for (uint32_t off : {WING_X, WING_Y}) c.ram32(s + off, rng.next());
    boss_wings_cases::child(c, rng, rec, piece);
    boss_wings_cases::drift_velocity(c, rng, s, p);
    for (uint32_t i = 0; i < WING_FRAME_BYTES; i++)
      c.rom8(p.frames + i, uint8_t(rng.one_in(5) ? 0x80 | rng.next() : rng.below(0x80)));
    c.ram16(s + WING_TIMER, uint16_t(rng.below(WING_FRAME_BYTES)));
  }
  c.ram8(rec + BOSS_WING_RELEASE, rng.one_in(2) ? 0xFF : 0);
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  if (sprites) {
    c.ram16(rec + 704, 0xFFFF);
    c.ram32(rec + 712, ANIM_SPRITES);
    animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
    animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
  }
}

// ---------------------------------------------------------------------------
// The rest of the frame.

// The phase monitor's inputs: the loss mask as the part hit points give it
// (no change) or with bits of a change, the reaction tables, the frame
// count about its limit or stopped, the body's hit points about the
// thresholds where it is alive.
inline void monitor(TwinCase &c, TwinRng &rng, const Body &b) {
  static constexpr uint32_t HPS[] = {242, 314, 386, 434, 482, 530, 146, 194};
  uint8_t mask = 0;
  for (uint32_t i = 0; i < 8; i++)
    if (int16_t(arms_cases::written(c, b.rec + HPS[i], 2)) < 0) mask = uint8_t(mask | 1u << i);
  static constexpr uint8_t CHANGES[] = {0x01, 0x02, 0x03, 0x04, 0x08, 0x10, 0x20, 0x14, 0x24, 0x05, 0x40, 0x80, 0xC0, 0x0F};
  if (rng.one_in(3)) mask ^= rng.one_in(2) ? rng.pick(CHANGES) : uint8_t(rng.next());
  c.ram8(b.rec + BOSS_LOSS_MASK, mask);
  c.ram8(b.rec + BOSS_LOSS_CHANGED, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 6; i++) c.rom32(0x0439B4 + 4 * i, 0x00043000 | (rng.next() & 0xFFFE));
  static constexpr uint16_t FRAMES[] = {0, 1, 1918, 1919, 1920, 0x7FFF, 0xFFFF, 0x8000};
  c.ram16(b.rec + BS_PHASE_FRAMES, rng.one_in(2) ? rng.pick(FRAMES) : uint16_t(rng.below(1920)));
  if (int16_t(arms_cases::written(c, b.rec + BOSS_HIT_POINTS, 2)) >= FRAME_DAMAGE_MOST && rng.one_in(3)) {
    static constexpr uint16_t THRESHOLDS[] = {2158, 2159, 2160, 2338, 2339, 2340, 2400};
    c.ram16(b.rec + BOSS_HIT_POINTS, rng.pick(THRESHOLDS));
  }
}

// The sweep step's inputs: the target point about the arrival distance
// from the body's x or anywhere, the side byte (255 among them), the random
// word, the direction and sine tables; and the velocities the movement
// modes read.
inline void sweep(TwinCase &c, TwinRng &rng, const Body &b) {
  static constexpr int32_t NEAR[] = {-2049, -2048, -2047, 0, 1, 2047, 2048, 2049};
  int32_t gap = rng.one_in(2) ? rng.pick(NEAR) : rng.one_in(2) ? rng.range(-0x3000, 0x3000) : rng.range(-0x400000, 0x400000);
  c.ram32(b.rec + BS_POINT_X, uint32_t(b.x) - b.camera + uint32_t(gap));
  c.ram32(b.rec + BS_POINT_Y, uint32_t(b.y + rng.range(-0x8000, 0x8000)));
  static constexpr uint8_t SIDES[] = {0, 1, 254, 255, 0x7F, 0x80};
  c.ram8(b.rec + BS_SWEEP_SIDE, rng.one_in(2) ? rng.pick(SIDES) : uint8_t(rng.next()));
  static constexpr uint32_t RANDOMS[] = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x00010000, 0xFFC00000, 0x003F0000};
  c.ram32(BS_RNG, rng.one_in(3) ? rng.pick(RANDOMS) : rng.next());
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE});
  trig::table(c, rng);
  for (uint32_t off : {OBJ_VEL_X, OBJ_VEL_Y, BOSS_TARGET_VX, BOSS_TARGET_VY}) c.ram32(b.rec + off, boss_cases::velocity(rng));
}

// The charge flash records and what their flash reads.
inline void flashes(TwinCase &c, TwinRng &rng, const Body &b) {
  static constexpr uint8_t COUNTS[] = {0, 1, 17, 18, 19, 31, 32, 0x7F, 0x80, 0xFF};
  for (uint32_t rec : {b.rec + BS_FLASH_LEFT, b.rec + BS_FLASH_RIGHT}) {
    c.ram8(rec, rng.one_in(2) ? 0 : uint8_t(1 + rng.below(255)));
    c.ram8(rec + 1, rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.next()));
    c.ram16(rec + 2, uint16_t(rng.one_in(3) ? 9 : rng.below(10)));
  }
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  for (uint32_t v = 0; v < 3; v++) c.rom32(MUZZLE_SPRITES + 4 * v, 0x0C0000 | (rng.next() & 0xFFFE));
  for (uint32_t f = 0; f < 20; f++) c.rom16(MUZZLE_FRAMES + 2 * f, uint16_t(rng.next()));
}

// The parts, the monitor's, the sweep's and the flashes' inputs for the
// plan; the shared worlds of the attacks (bullets, players in play) once.
// The state's own fields are written after this by the case.
inline void finish(TwinCase &c, TwinRng &rng, const Body &b, const Build &build, const Plan &plan, uint16_t d) {
  guns_cases::bullets(c, rng);
  shoulder_cases::bullets(c, rng, 0xFFFF);
  for (int right = 0; right < 2; right++) gun(c, rng, b, build, plan.gun[right], right);
  bool heavy = false;
  for (int right = 0; right < 2; right++)
    heavy |= shoulder(c, rng, b, build, plan.shoulder[right], right, plan.requests, d);
  if (heavy) c.ram8(SH_PLAYERS_IN_PLAY, uint8_t(arms_cases::written(c, SH_PLAYERS_IN_PLAY, 1) & 0xFC));
  arms(c, rng, b, build);
  wings(c, rng, b, build);
  sound::gate(c, rng, false);
  // A lock test leaves d4 as no reading fixes, and the sprites after it
  // take its bits 8-15: with a gun, shoulder or arm present no player may
  // lock this frame.
  bool locking_part = false;
  for (uint32_t s : LIMB_SLOTS) locking_part |= arms_cases::written(c, b.rec + s, 2) != 0;
  if (locking_part)
    for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
  monitor(c, rng, b);
  sweep(c, rng, b);
  flashes(c, rng, b);
  c.ram32(b.rec + BOSS_MOVEMENT, build.modes[rng.below(uint32_t(build.modes.size()))]);
}

// A difficulty level: 0, the edges of the timers (14 .. 17, 31 .. 33,
// 59 .. 61, 63 .. 65, 95 .. 97), or any below 256.
inline uint16_t difficulty(TwinRng &rng, uint16_t below = 256) {
  static constexpr uint16_t LEVELS[] = {0, 0, 1, 14, 15, 16, 17, 31, 32, 33, 59, 60, 61, 63, 64, 65, 95, 96, 97, 255};
  uint16_t d = rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(rng.one_in(2) ? 40 : 256));
  return d < below ? d : uint16_t(rng.below(below));
}

// A state timer: about to run out (0), just run out (-1), short, or any.
inline uint16_t timer(TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 0, 0, 1, 2, 0xFFFF, 0x8000, 0x7FFF};
  return rng.one_in(2) ? rng.pick(EDGES) : uint16_t(rng.below(64));
}

inline bool runs_out(uint16_t t) { return int16_t(uint16_t(t - 1)) < 0; }

// The whole-byte request values the states write and wait on, or any.
inline uint8_t requests(TwinRng &rng) {
  static constexpr uint8_t VALUES[] = {0, 0, 0, 3, 1, 2, 0x30, 0x10, 0xC0, 0x40, 0x80, 0xFF};
  return rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(VALUES);
}

// ---------------------------------------------------------------------------
// The states' own steps.

// The fields of the states' own steps: the state itself, its timer, the
// request byte, the volleys and the attack count, the difficulty.
struct Fields {
  uint32_t state;
  uint16_t timer, volleys, cycle, d;
  uint8_t requests;
};

inline Fields fields(TwinRng &rng, uint32_t state) {
  static constexpr uint16_t VOLLEYS[] = {0, 1, 2, 0x8000, 0xFFFF};
  static constexpr uint16_t CYCLES[] = {0, 1, 2, 3, 0xFFFF, 0x7FFF};
  return {state,
          timer(rng),
          rng.one_in(2) ? rng.pick(VOLLEYS) : uint16_t(rng.next()),
          rng.one_in(2) ? rng.pick(CYCLES) : uint16_t(rng.next()),
          difficulty(rng),
          requests(rng)};
}

// Written last: the attacks' worlds write some of these as well.
inline void write(TwinCase &c, const Body &b, const Fields &f) {
  c.ram32(b.rec + BS_STATE, f.state);
  c.ram16(b.rec + BS_TIMER, f.timer);
  c.ram16(b.rec + BS_VOLLEYS, f.volleys);
  c.ram16(b.rec + BS_CYCLE, f.cycle);
  c.ram16(BS_DIFFICULTY, f.d);
  c.ram8(b.rec + BS_REQUESTS, f.requests);
}

// The guns and shoulders of a build, each present now and then with one
// of the routines the build carries, handed `gun_to` / `shoulder_to` by the
// step (0: nothing).
inline void limbs(TwinRng &rng, Plan &p, const Build &build, const uint32_t gun_to[2] = nullptr,
                  const uint32_t shoulder_to[2] = nullptr) {
  for (int s = 0; s < 2; s++) {
    p.gun[s] = limb(rng, build.gun[s], 1);
    p.shoulder[s] = limb(rng, build.shoulder[s], 0xFFFF);
    if (gun_to) p.gun[s].handed = gun_to[s];
    if (shoulder_to) p.shoulder[s].handed = shoulder_to[s];
  }
}

inline constexpr uint32_t BURST_READY[2] = {BS_SH_L_BURST_READY, BS_SH_R_BURST_READY};
inline constexpr uint32_t HEAVY[2] = {BS_SH_L_HEAVY, BS_SH_R_HEAVY};
inline constexpr uint32_t FAN_B[2] = {BS_SH_L_FAN_B, BS_SH_R_FAN_B};

// The target player's x at dx from the body: the side test's window
// (7168..26112 either way, both ends inside) or outside it, never so far
// that the target choice's distances leave 16 bits of screen units.
inline void target_dx(TwinCase &c, TwinRng &rng, const Body &b, bool inside) {
  static constexpr int32_t IN[] = {7168, -7168, 26112, -26112, 7169, -26111, 16000, -16000};
  static constexpr int32_t OUT[] = {7167, -7167, 26113, -26113, 0, 1, -1, 0x100000, -0x100000};
  int32_t dx;
  if (inside) dx = rng.one_in(2) ? rng.pick(IN) : rng.range(7168, 26112) * (rng.one_in(2) ? 1 : -1);
  else dx = rng.one_in(2) ? rng.pick(OUT) : rng.one_in(2) ? rng.range(-7167, 7167) : rng.range(26113, 0x100000) * (rng.one_in(2) ? 1 : -1);
  c.ram32(arms_cases::written(c, b.rec + BOSS_TARGET, 4) + OBJ_POS_X, uint32_t(b.x) + uint32_t(dx));
}

// Which way the end of an attack goes: the guns' return (after the third
// attack while both guns live), fan B (both shoulders wrecked) or a sweep.
enum class End { guns_return, fan_b, sweep };

// Hit points of the two guns, the attack count and the shoulders' wrecked
// bytes for the end `e`.
inline void end_of_attack(TwinRng &rng, Plan &p, Fields &f, End e) {
  auto alive = [&](Limb &l) { l.hp = uint16_t(rng.below(0x8000)); };
  auto lost = [&](Limb &l) { l.hp = uint16_t(0x8000 | rng.next()); };
  static constexpr uint16_t LATE[] = {2, 3, 4, 0x7FFF, 0x8000, 0xFFFE};
  static constexpr uint16_t EARLY[] = {0, 1, 0xFFFF};
  if (e == End::guns_return) {
    alive(p.gun[0]);
    alive(p.gun[1]);
    f.cycle = rng.one_in(2) ? rng.pick(LATE) : uint16_t(2 + rng.below(0xFFFD));
    return;
  }
  // Not the guns' return: a gun lost (any count), or an early count.
  switch (rng.below(3)) {
    case 0: lost(p.gun[0]); break;
    case 1: lost(p.gun[1]); break;
    default:
      if (int16_t(p.gun[0].hp) >= 0 && int16_t(p.gun[1].hp) >= 0) f.cycle = rng.pick(EARLY);
  }
  if (e == End::fan_b) {
    p.shoulder[0].wrecked = p.shoulder[1].wrecked = true;
  } else if (p.shoulder[0].wrecked && p.shoulder[1].wrecked) {
    p.shoulder[rng.below(2)].wrecked = false;
  }
}

// The gun launch state's step: the deciding gun (the left one unless it is
// lost) attached (the launch, every living gun handed its launch routine,
// the launched ones running its first step), or not (waiting, the other
// gun's status whatever it is but 3, the flights on), or the sweep start
// (a flight over on either side, or both guns lost: the sweep set-up, with
// not both shoulders wrecked, and the sweep's first frame). Returns the
// build of the path.
inline Build launch(TwinRng &rng, Plan &p, Fields &f) {
  enum { LAUNCHING, WAITING, STARTING } path = decltype(path)(rng.below(3));
  const bool both_lost = path == STARTING && rng.one_in(3);
  const bool right = both_lost || rng.one_in(3);  // the right gun decides
  const Build build = path == STARTING ? meet(LAUNCH, SWEEP) : LAUNCH;
  static constexpr uint32_t LAUNCHES[2] = {BS_GUN_L_LAUNCH, BS_GUN_R_LAUNCH};
  limbs(rng, p, build, path == LAUNCHING ? LAUNCHES : nullptr, path == STARTING ? BURST_READY : nullptr);
  Limb &left = p.gun[0], &decider = p.gun[right];
  if (right) left.hp = uint16_t(0x8000 | rng.next());
  else left.hp = uint16_t(rng.below(0x8000));
  if (both_lost) p.gun[1].hp = uint16_t(0x8000 | rng.next());
  else if (right) p.gun[1].hp = uint16_t(rng.below(0x8000));
  auto status = [&](Limb &l, uint16_t v) {
    l.status = v;
    l.present = v != 0 && !build.gun[&l == &p.gun[1]].empty();
    if (!l.present) l.status = 0;
    if (l.present && !holds(build.gun[&l == &p.gun[1]], l.routine))
      l.routine = build.gun[&l == &p.gun[1]][0];
  };
  static constexpr uint16_t OTHERS[] = {0, 2, 4, 0xFFFF, 5};
  switch (path) {
    case LAUNCHING:
      status(decider, 1);
      if (rng.one_in(2)) status(p.gun[!right], rng.one_in(2) ? 1 : rng.pick(OTHERS));
      break;
    case WAITING:
      status(decider, rng.pick(OTHERS));
      status(p.gun[!right], rng.one_in(2) ? 1 : rng.pick(OTHERS));
      break;
    case STARTING:
      if (!both_lost) {
        status(decider, rng.one_in(2) ? 3 : rng.pick(OTHERS));
        if (decider.status != 3) status(p.gun[!right], 3);
        else if (rng.one_in(2)) status(p.gun[!right], rng.one_in(2) ? 1 : 3);
      }
      if (p.shoulder[0].wrecked && p.shoulder[1].wrecked) p.shoulder[rng.below(2)].wrecked = false;
      if (f.d >= 64) p.requests = 3;
      break;
  }
  return build;
}

// The pause after the fans (and the fan B state running on into it): the
// end of the attack with its three ways on (the guns' return's first frame;
// fan B, whose first frame does not end its wait, below difficulty 96; the
// sweep set-up and the sweep's first frame). Returns the build.
inline Build fans_end(TwinRng &rng, Plan &p, Fields &f) {
  End e = End(rng.below(3));
  Build build = e == End::sweep ? meet(BARE, SWEEP) : e == End::guns_return ? meet(BARE, GUNS_RETURN) : BARE;
  limbs(rng, p, build, nullptr, e == End::sweep ? BURST_READY : e == End::fan_b ? FAN_B : nullptr);
  end_of_attack(rng, p, f, e);
  if (e == End::fan_b) f.d = uint16_t(rng.below(96));
  if (e == End::sweep && f.d >= 64) p.requests = 3;
  return build;
}

}  // namespace boss_sweep_cases
