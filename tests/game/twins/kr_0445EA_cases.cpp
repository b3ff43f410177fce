// The boss's body: on the players' plane or below it, alive or not at
// entry; shots about its three boxes (never enough to destroy it), lasers
// striking it about the floor of 1979, harmless or not, the flash idle,
// starting or running out; no player, either or both targetable (a tie
// among them); the blink sprites by the beam flag and the blink bit; the
// lock-on below the plane with the served player's sight about the body's
// screen point; and the parts: the side parts every frame, the other slots
// empty in most cases, present with their routines in the others.
#include "tests/game/twins/animation.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/boss_scene_cases.h"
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

namespace {

using namespace boss_scene;

// A depth below (or above) the plane whose divisor the first emission
// takes and whose zoom bytes lie in the table, or any depth.
uint32_t depth(TwinRng &rng, bool alive) {
  static constexpr uint32_t FIGURES[] = {0x8000, 8192, 0x2000, 0x100, 0xFFFFFF00, 0x6FF00, 0xFFFF0100, 1};
  if (rng.one_in(3)) return rng.pick(FIGURES);
  if (!alive && rng.one_in(3)) return depth_list::depth(rng) | 1;
  uint32_t z = uint32_t(rng.range(-0xFE00, 0x6FF00));
  return z ? z : 0x8000;
}

// The body's hit points: on the plane with shots, enough for any frame's
// shots; otherwise about the laser floor, 0 and negative ones.
uint16_t hit_points(TwinRng &rng, bool shots) {
  static constexpr uint16_t ABOUT_FLOOR[] = {
      LASER_FLOOR - 1, LASER_FLOOR, LASER_FLOOR + 1, LASER_FLOOR + 4, 1990, 2000, 2100, 4175, 0x7FFF, 0, 1};
  static constexpr uint16_t NEGATIVE[] = {0xFFFF, 0x8000, 0x8005, 0xFF00};
  if (shots) return uint16_t(rng.one_in(2) ? rng.range(FRAME_DAMAGE_MOST, 2200) : rng.range(FRAME_DAMAGE_MOST, 0x7FFF));
  if (rng.one_in(4)) return rng.pick(NEGATIVE);
  return rng.one_in(2) ? rng.pick(ABOUT_FLOOR) : uint16_t(rng.below(0x8000));
}

// The body and everything it reads itself.
Body body(TwinCase &c, TwinRng &rng) {
  Body b;
  b.rec = boss_cases::record(c, rng);
  const uint32_t rec = b.rec;
  int32_t sx = targeting_cases::around(rng, 0x400, 0x1800), sy = targeting_cases::around(rng, 0x400, 0x1800);
  b.x = sx * 256 + int32_t(rng.below(256));
  b.y = sy * 256 + int32_t(rng.below(256));
  const bool on_plane = rng.one_in(2);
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
  for (uint32_t off : {uint32_t(BOSS_TARGET), uint32_t(OBJ_SCREEN_X), uint32_t(BOSS_ZOOM)})
    c.ram32(rec + off, rng.next());

  // Shots about one of the boxes: the own box, the left or right one, the
  // right side part's, or all of them.
  const bullet_cases::Box boxes[] = {
      box_about(b.x, b.y, -6144, 6144, -8192, 8192),
      box_about(b.x, b.y, -6144, -2048, -18432, -8192),
      box_about(b.x, b.y, 2048, 6144, -18432, -8192),
      box_about(b.x, b.y, 4096, 12288, -8192, 8192),
      box_about(b.x, b.y, -12288, 12288, -18432, 8192),
  };
  const bullet_cases::Box &near = boxes[rng.below(5)];
  hitbox_cases::table(c, rng, near);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++)
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE,
            uint16_t(rng.below(4) << 14 | rng.below(SHOT_AMOUNT_MOST + 1)));
  if (!b.table) c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  hitbox_cases::player_boxes(c, rng, boxes[rng.below(5)], PLAYER_BODY_BOX);

  // The players about the body for the target choice.
  targeting_cases::players_around(c, rng, sx, sy, true);

  // The lock-on's world and the lasers locked on the body.
  locks_cases::test(c, rng, rec + LOCK_AREA, true);
  lasers_cases::strikes(c, rng);
  static constexpr uint8_t TARGETABLE[] = {0, 1, 2, 3, 3, 3, 0xFC, 0x81};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(TARGETABLE));
  // A destroyed body at a depth the emitter may refuse is never brought
  // back to the laser floor, so that it reaches no lock-on.
  int16_t d = depth_list::divisor(b.z);
  if (!on_plane && !alive && (d <= 0 || d >= DEPTH_ZOOM_BYTES)) c.ram8(rec + BOSS_HARMLESS, 255);

  // The sprites' lists.
  uint32_t camera = uint32_t(b.x) - emitter_cases::distance(rng);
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

// A wing piece with one of the routines the body carries for it: held
// (the release flag set only where the piece's release runs natively),
// counting its delay down (pieces 2 and 3 never to its end, where they give
// up), or drifting with its break-off frames.
enum WingStep { HELD, DELAY, DRIFT };

void wing(TwinCase &c, TwinRng &rng, uint32_t rec, uint32_t piece, WingStep step) {
  const boss_wings::Piece &p = boss_wings::PIECES[piece];
  const uint32_t s = rec + boss_wings::slot(piece);
  c.ram16(s + WING_STATUS, 0xFFFF);
  c.ram32(s + WING_ROUTINE, step == HELD ? p.attached : step == DELAY ? p.delay : p.drift);
  for (uint32_t off : {WING_X, WING_Y}) c.ram32(s + off, rng.next());
  boss_wings_cases::child(c, rng, rec, piece);
  boss_wings_cases::drift_velocity(c, rng, s, p);
  for (uint32_t i = 0; i < WING_FRAME_BYTES; i++)
    c.rom8(p.frames + i, uint8_t(rng.one_in(5) ? 0x80 | rng.next() : rng.below(0x80)));
  uint16_t timer = uint16_t(rng.below(WING_FRAME_BYTES));
  if (step == DELAY) {
    static constexpr uint16_t TIMERS[] = {0, 1, 2, 17, 32, 0xFFFF};
    timer = rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(0, 33));
    if (piece >= 2 && int16_t(timer) < 1) timer = 1;
  }
  c.ram16(s + WING_TIMER, timer);
}

// A part's hit points: lost now and then (no hit reaches it then), else
// `hp` or, where the strikes on the lock area at `area` would take it below
// 0 (a loss the body's copies leave to the boss's own code), a little more
// than they take.
uint16_t outlasting(const TwinCase &c, TwinRng &rng, uint32_t area, uint16_t hp) {
  if (rng.one_in(3)) return uint16_t(0x8000 | rng.next());
  uint16_t d = arms_cases::damage(c, area);
  bool harmless = arms_cases::written(c, c.a[4] + BOSS_HARMLESS, 1) != 0;
  if (harmless || int32_t(int16_t(hp)) >= d) return hp;
  return uint16_t(d + rng.below(40));
}

// The parts other than the side parts, each present now and then with one
// of the routines the body carries for it.
void parts(TwinCase &c, TwinRng &rng, const Body &b) {
  const uint32_t rec = b.rec;
  // The wing pieces; the release flag held back while piece 2 or 3 is held.
  bool release = rng.one_in(2);
  for (uint32_t piece = 0; piece < 4; piece++) {
    if (!rng.one_in(3)) continue;
    WingStep step = WingStep(rng.below(3));
    if (piece >= 2 && step == HELD) release = false;
    wing(c, rng, rec, piece, step);
  }
  c.ram8(rec + BOSS_WING_RELEASE, release ? 0xFF : 0);
  c.ram32(BOSS_RANDOM, rng.next());
  c.ram32(GROUND_SCROLL_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x800, 0x800)));
  // A delay that runs out in pieces 0 and 1 requests its sound natively
  // only while sounds are held back.
  sound::gate(c, rng, false);

  // The animated body sprites in the beam's slot.
  if (rng.one_in(3)) {
    c.ram16(rec + 704, 0xFFFF);
    c.ram32(rec + 712, ANIM_SPRITES);
    animation::record(c, rng, rec + BOSS_ANIM_1, 0x41E000);
    animation::record(c, rng, rec + BOSS_ANIM_2, 0x41E040);
  }

  // The shoulders with their body routine or an attack routine, following
  // the body off the players' plane (where no shot can wreck them, and the
  // body's copy of theirs carries no other), with hit points that outlast
  // the strikes. The attacks' requests, bullets and players in play are
  // shared: they are set once for all.
  static constexpr uint32_t LEFT_ROUTINES[] = {SH_LEFT_BODY, SH_LEFT_BODY, 0x046AE4};
  static constexpr uint32_t RIGHT_ROUTINES[] = {SH_RIGHT_BODY, SH_RIGHT_BODY, 0x046F06, SH_RIGHT_BURST, 0x0470CE};
  const bool shoulder_on_plane = b.z == uint32_t(SH_Z_OFFSET);
  uint8_t requests = uint8_t(rng.next());
  bool no_players = false;
  guns_cases::bullets(c, rng);
  shoulder_cases::bullets(c, rng, 0xFFFF);

  // The guns with their body, armed or burst routine, attached off the
  // players' plane (the copy of the right one's body carries no other
  // place), with hit points that outlast the strikes.
  static constexpr uint32_t GUN_ROUTINES[2][4] = {{GN_LEFT_BODY, GN_LEFT_BODY, GN_LEFT_ARMED, GN_LEFT_BURST},
                                                  {GN_RIGHT_BODY, GN_RIGHT_BODY, GN_RIGHT_ARMED, GN_RIGHT_BURST}};
  for (int right = 0; right < 2; right++) {
    if (!rng.one_in(3)) continue;
    const int32_t dir = right ? 1 : -1;
    int32_t offset[3] = {dir * 0x4C00, -20480, -8192};
    if (rng.one_in(4))
      for (int32_t &o : offset) o = rng.range(-0x6000, 0x6000);
    if (b.z + uint32_t(offset[2]) == 0) continue;
    uint32_t at = rec + (right ? GN_RIGHT : GN_LEFT);
    uint32_t routine = GUN_ROUTINES[right][rng.below(4)];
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
  for (bool right : {false, true}) {
    if (shoulder_on_plane || !rng.one_in(3)) continue;
    shoulder_cases::Scene sc;
    sc.rec = rec;
    sc.s = shoulder_cases::side(right);
    uint32_t at = rec + sc.s.slot;
    uint32_t routine = right ? rng.pick(RIGHT_ROUTINES) : rng.pick(LEFT_ROUTINES);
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
    c.ram8(rec + sc.s.released, 0);
    static constexpr uint32_t OFFSETS[] = {SH_REST_OFFSET, SH_RECOIL_OFFSET};
    c.ram32(rec + sc.s.offset, rng.one_in(4) ? rng.next() : rng.pick(OFFSETS));
    c.ram16(at + SH_HP, outlasting(c, rng, at + SH_LOCKS, uint16_t(shoulder_cases::hit_points(rng, 0))));
    // The request bit of the routine's attack; a heavy shot whose request
    // is met fires natively only with no player in play.
    uint32_t bit = routine == 0x046F06 ? SH_BURST_BIT : SH_HEAVY_BIT;
    uint8_t mask = uint8_t(1u << (bit + sc.s.bit));
    bool set = !rng.one_in(3);
    requests = set ? uint8_t(requests | mask) : uint8_t(requests & ~mask);
    if (set && !wrecked && (routine == 0x046AE4 || routine == 0x0470CE)) no_players = true;
  }
  c.ram8(rec + BOSS_REQUESTS, requests);
  if (no_players) c.ram8(SH_PLAYERS_IN_PLAY, uint8_t(arms_cases::written(c, SH_PLAYERS_IN_PLAY, 1) & 0xFC));

  // The arms, following the body (never let go: the body's copy of their
  // body carries no other), with hit points that outlast the strikes.
  for (uint32_t slot : {ARM_LEFT, ARM_RIGHT}) {
    if (!rng.one_in(3)) continue;
    uint32_t at = rec + slot;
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
  }

  // A lock test leaves d4 as no reading fixes, and the sprites after it
  // take its bits 8-15 into their zoom words: with a gun, shoulder or arm
  // present no player may lock this frame, so that every lock test only
  // aims the lasers.
  bool locking_part = false;
  for (uint32_t s : LIMB_SLOTS) locking_part |= arms_cases::written(c, rec + s, 2) != 0;
  if (locking_part)
    for (uint32_t player : {PLAYER_1, PLAYER_2}) c.ram8(player + NO_LOCK, uint8_t(1 + rng.below(255)));
}

// The laser floor's worked figures: the body's depth, its hit points and
// the number of lasers striking it, no shot on it, lasers not harmless.
void worked(TwinCase &c, TwinRng &rng, Body &b) {
  struct Figure {
    uint32_t z;
    uint16_t hp;
    int lasers;
  };
  static constexpr Figure FIGURES[] = {
      {0, 2000, 2},    // 32 on the plane takes 8
      {0, 2000, 3},    // 48 takes 12
      {0x3000, 2100, 16}, // 256 below it would leave 1844: 1979
      {0x3000, 2235, 16}, // leaves exactly 1979
      {0x3000, 2236, 16}, // leaves 1980
      {0, 1900, 1},    // already below the floor
      {0, 1983, 1},    // 4 leaves 1979
      {0, 1984, 1},    // leaves 1980
      {0x3000, 0xFFFF, 1}, // a body struck with negative hit points
  };
  const Figure &f = rng.pick(FIGURES);
  const uint32_t rec = b.rec;
  c.ram32(rec + OBJ_POS_Z, f.z);
  c.ram16(rec + BOSS_HIT_POINTS, f.hp);
  c.ram8(rec + BOSS_HARMLESS, 0);
  c.ram16(SHOT_BOX_COUNT, 0xFFFF);
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.range(1, 3)));
  const int first = std::min(f.lasers, 8);
  c.ram8(rec + LOCK_AREA, uint8_t((1u << first) - 1));
  c.ram8(rec + LOCK_AREA + LOCK_MASK_2, uint8_t((1u << (f.lasers - first)) - 1));
  static constexpr uint16_t CREDITS[] = {0x4000, 0x8000, 0xC000};
  for (int p = 0; p < 2; p++)
    for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(p, k) + LASER_STRIKE, rng.pick(CREDITS));
  b.z = f.z;
  b.table = false;
  if (f.z) below_plane(c, rng, b, b.camera, may_lock(c, b));
}

}  // namespace

TWIN_CASES(0445EA, 300) {
  Body b = body(c, rng);
  if (rng.one_in(10)) worked(c, rng, b);
  sides(c, rng, b, RIGHT_SIDE);
  if (rng.one_in(2)) parts(c, rng, b);
}
