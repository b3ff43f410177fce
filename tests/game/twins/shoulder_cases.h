// Cases of the boss's shoulders: the boss record in the huge pool with a
// shoulder attached or let go, on the players' plane or at depth; shots
// around its two boxes with damage kept to what the routine may meet (hit
// points at and around the wreck edge 36, destruction only where the
// routine carries it), lasers locked on it and striking, the lists its two
// sprites go to, the players locking on it, the scores, the explosion's
// records; and for the attacks the requests, the difficulty, the timers,
// the counts and the bullet pool.
#pragma once

#include <algorithm>
#include <bit>

#include "tests/game/twins/awards_cases.h"
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/emitter_cases.h"
#include "tests/game/twins/firing_cases.h"
#include "tests/game/twins/gunflyer_cases.h"
#include "tests/game/twins/hitbox_cases.h"
#include "tests/game/twins/lasers_cases.h"
#include "tests/game/twins/locks_cases.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/shoulder.h"
#include "tests/game/twins/trig.h"

namespace shoulder_cases {

struct Side {
  bool right;
  uint32_t slot, offset, released, bit;  // bit: the side's request bit over the left one's
  int32_t x_side;
};

inline Side side(bool right) {
  if (right) return {true, SH_RIGHT_SLOT, SH_RIGHT_OFFSET, SH_RIGHT_RELEASED, 1, SH_X_OFFSET};
  return {false, SH_LEFT_SLOT, SH_LEFT_OFFSET, SH_LEFT_RELEASED, 0, -SH_X_OFFSET};
}

// How the routine moves the shoulder before its hit tests.
enum class Motion {
  body,     // the body's own step: attached to the body or let go
  decay,    // the fall and the glide: a sixteenth off the velocity, then the move
  fly_off,  // turned toward its heading: about the velocity's move
};

// What the routine may meet.
struct Options {
  Motion motion = Motion::body;
  bool wreck = true;     // a shot may pay the wreck award
  bool destroy = false;  // the hit points may go negative
  bool quiet = false;    // no shot nor laser damage, hit points not negative, flash idle
  bool lost = false;     // hit points already negative (the end and the fall)
  bool released = false; // let go (the release's routines)
};

// The state a case was made with, for the routine's own fields.
struct Scene {
  uint32_t rec;
  Side s;
  int32_t x, y, z;  // the position the hit tests see
  int32_t v[3];     // the shoulder's velocity
  bool wrecked;
};

inline uint32_t at(const Scene &sc, uint32_t field) { return sc.rec + sc.s.slot + field; }

// A velocity component: still, small either way, or any small long.
inline int32_t speed(TwinRng &rng) {
  static constexpr int32_t FIGURES[] = {0, 0, 15, 16, -16, -17, 384, -1, 1};
  return rng.one_in(2) ? rng.pick(FIGURES) : rng.range(-0x800, 0x800);
}

// One shot entry at `i` over the box b, of damage amount `amount` with its
// credits; a single box or two beams. Returns the damage it may deal.
inline int32_t shot(TwinCase &c, TwinRng &rng, uint32_t i, const bullet_cases::Box &b, uint16_t amount) {
  uint32_t e = SHOT_BOXES + SHOT_BOX_BYTES * i;
  auto [y0, y1] = hitbox_cases::bounds(rng, b.b[2], b.b[3]);
  auto [x0, x1] = hitbox_cases::bounds(rng, b.b[0], b.b[1]);
  if (rng.one_in(3)) x0 = b.b[0] - rng.range(0, 0x100), x1 = b.b[1] + rng.range(0, 0x100);
  if (rng.one_in(3)) y0 = b.b[2] - rng.range(0, 0x100), y1 = b.b[3] + rng.range(0, 0x100);
  bool beams = rng.one_in(4);
  c.ram32(e + SHOT_Y_MIN, uint32_t(y0));
  c.ram32(e + SHOT_Y_MAX, uint32_t(y1));
  c.ram32(e + SHOT_X_MIN, uint32_t(x0));
  c.ram32(e + SHOT_X_MAX, uint32_t(x1));
  c.ram16(e + SHOT_PARTS, beams ? 1 : 0);
  c.ram16(e + SHOT_DAMAGE, uint16_t(uint32_t(rng.range(rng.one_in(6) ? 0 : 1, 3)) << 14 | amount));
  int32_t mid = (x0 + x1) / 2;
  c.ram32(e + SHOT_SPLIT_LEFT, uint32_t(mid - rng.range(0, 0x800)));
  c.ram32(e + SHOT_SPLIT_RIGHT, uint32_t(mid + rng.range(0, 0x800)));
  c.ram32(e + SHOT_FLAGS_PTR, hitbox_cases::FLAGS + SHOT_BOX_BYTES * i);
  static constexpr uint8_t STATES[] = {3, 3, 1, 2, 0, 0x0F, 0xF3};
  c.ram8(hitbox_cases::FLAGS + SHOT_BOX_BYTES * i, rng.pick(STATES));
  return (beams ? 2 : 1) * int32_t(amount);
}

// The shots around the shoulder's boxes at (x, y): none, or a few over the
// upper box, the lower one or both, of damage amounts by `kind`: none,
// small, medium or any. Returns the most damage they may deal.
inline int32_t shots(TwinCase &c, TwinRng &rng, int32_t x, int32_t y, uint32_t kind) {
  const bullet_cases::Box upper{{x - 2048, x + 2048, y - 0x4800, y - 8192}};
  const bullet_cases::Box lower{{x - 4096, x + 4096, y - 8192, y + 0x3800}};
  const bullet_cases::Box both{{x - 4096, x + 4096, y - 0x4800, y + 0x3800}};
  hitbox_cases::player_boxes(c, rng, both, PLAYER_BODY_BOX);
  uint32_t n = rng.one_in(5) ? 0 : uint32_t(rng.range(1, rng.one_in(4) ? 8 : 3));
  c.ram16(SHOT_BOX_COUNT, uint16_t(n - 1));
  int32_t most = 0;
  for (uint32_t i = 0; i < n; i++) {
    const bullet_cases::Box *b = rng.one_in(3) ? &upper : rng.one_in(4) ? &both : &lower;
    uint16_t amount = kind == 0   ? 0
                      : kind == 1 ? uint16_t(rng.below(4))
                      : kind == 2 ? uint16_t(rng.below(0x400))
                                  : uint16_t(rng.one_in(4) ? 0x3FFF : rng.below(0x4000));
    most += shot(c, rng, i, *b, amount);
  }
  return most;
}

// Hit points at least `lo`: at it and just above, the start's 569, or any.
inline int16_t hit_points(TwinRng &rng, int32_t lo) {
  const int32_t edges[] = {lo, lo + 1, lo + 2, 35, 36, 37, 0, SH_START_HP, 0x7FFF};
  int32_t hp = rng.pick(edges);
  if (rng.one_in(2)) hp = lo + rng.range(0, 48);
  if (rng.one_in(5)) hp = rng.range(lo, 0x7FFF);
  return int16_t(std::clamp(hp, lo, 0x7FFF));
}

// The boss and the shoulder on side `right`, and all that its body reads.
inline Scene scene(TwinCase &c, TwinRng &rng, bool right, const Options &o) {
  Scene sc;
  sc.s = side(right);
  sc.rec = boss_cases::record(c, rng);
  uint32_t rec = sc.rec;
  auto f = [&](uint32_t field) { return at(sc, field); };

  // The body: on screen mostly; its depth puts the shoulder on the
  // players' plane (8192), just above it, or at depth.
  int32_t camera = rng.range(-0x100000, 0x100000);
  c.ram32(CAMERA_X, uint32_t(camera));
  int32_t bx = camera + rng.range(-180, 180) * 256 + rng.range(0, 255), by = rng.range(-200, 200) * 256 + rng.range(0, 255);
  static constexpr int32_t DEPTHS[] = {8192, 8192, 8192, 8192, 8192, 0, 8191, 8193, 8448, 0x10000, 0x2000 + 0x7F00};
  int32_t bz = rng.one_in(4) ? rng.range(0, 0x40000) : rng.pick(DEPTHS);
  c.ram32(rec + OBJ_POS_X, uint32_t(bx));
  c.ram32(rec + OBJ_POS_Y, uint32_t(by));
  c.ram32(rec + OBJ_POS_Z, uint32_t(bz));
  for (uint32_t k = 0; k < 3; k++) c.ram32(rec + BOSS_VEL_X + 4 * k, uint32_t(speed(rng)));
  c.ram8(rec + BOSS_HARMLESS, rng.one_in(6) ? uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)) : 0);
  c.ram8(rec + BOSS_REQUESTS, uint8_t(rng.next()));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  for (uint32_t hp : {BOSS_LEFT_GUN_HP, BOSS_RIGHT_GUN_HP, BOSS_LEFT_ARM_HP, BOSS_RIGHT_ARM_HP}) {
    c.ram16(rec + hp, uint16_t(rng.one_in(3) ? rng.range(-2, 0) : rng.range(-0x8000, 0x7FFF)));
    c.ram32(rec + hp + 2, 0x00040000 | (rng.next() & 0xFFFE));
  }
  static constexpr uint32_t OFFSETS[] = {SH_REST_OFFSET, SH_RECOIL_OFFSET, 4768, 4097, 0};
  int32_t offset_y = rng.one_in(4) ? rng.range(0, 0x2000) : int32_t(rng.pick(OFFSETS));
  c.ram32(rec + sc.s.offset, uint32_t(offset_y));

  // The shoulder: let go or attached, its velocity, its own position.
  bool released = o.released || (o.motion == Motion::body && rng.one_in(3));
  c.ram8(rec + sc.s.released, released ? uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)) : 0);
  int32_t v[3] = {speed(rng), speed(rng), rng.one_in(2) ? 0 : speed(rng)};
  int32_t p[3] = {bx + sc.s.x_side + rng.range(-0x2000, 0x2000), by + rng.range(-0x2000, 0x2000), 0};
  int32_t step[3];
  for (int k = 0; k < 3; k++) step[k] = o.motion == Motion::decay ? v[k] - (v[k] >> 4) : v[k];
  static constexpr int32_t ZS[] = {0, 0, 0, 0, 0, 1, -1, 0x100, 0x7F00, -0x2000};
  int32_t z_after = rng.one_in(4) ? rng.range(-0x2000, 0x30000) : rng.pick(ZS);
  p[2] = z_after - step[2];
  for (int k = 0; k < 3; k++) {
    sc.v[k] = v[k];
    c.ram32(f(SH_POS) + 4 * k, uint32_t(p[k]));
    c.ram32(f(SH_VEL) + 4 * k, uint32_t(v[k]));
  }
  if (o.motion == Motion::body && !released) {
    sc.x = bx + sc.s.x_side, sc.y = by + offset_y, sc.z = bz - SH_Z_OFFSET;
  } else {
    sc.x = p[0] + step[0], sc.y = p[1] + step[1], sc.z = p[2] + step[2];
  }
  c.ram16(f(SH_STATUS), 0xFFFF);
  c.ram32(f(SH_ROUTINE), 0x00040000 | (rng.next() & 0xFFFE));
  static constexpr uint16_t FLASHES[] = {0xFFFF, 0xFFFF, 0x8000, 0, 1, 2, 0x7FFF};
  c.ram16(f(SH_FLASH), o.quiet ? uint16_t(0x8000 | rng.next()) : rng.pick(FLASHES));
  static constexpr uint8_t WRECKS[] = {0, 0, 0, 255, 1, 0x80};
  uint8_t wrecked = rng.pick(WRECKS);
  c.ram8(f(SH_WRECKED), wrecked);
  sc.wrecked = wrecked != 0;
  c.ram8(f(SH_ZOOM), uint8_t(rng.next()));
  c.ram16(f(SH_SCREEN_X), uint16_t(rng.next()));
  c.ram16(f(SH_SCREEN_Y), uint16_t(rng.next()));
  c.ram16(f(SH_TIMER), uint16_t(rng.next()));
  c.ram16(f(SH_COUNT), uint16_t(rng.next()));

  // Shots and lasers, and hit points that keep the routine on its paths:
  // near the wreck edge under small shots, destroyed by shots where the
  // routine may be, or more than all the damage can take.
  enum Mode { EDGE, DESTROY, SAFE };
  Mode mode = o.destroy && rng.one_in(2) ? DESTROY : rng.one_in(3) ? SAFE : EDGE;
  int32_t most_shots = 0;
  if (o.quiet) {
    c.ram16(SHOT_BOX_COUNT, 0xFFFF);
    hitbox_cases::player_boxes(c, rng, {{sc.x - 4096, sc.x + 4096, sc.y - 0x4800, sc.y + 0x3800}}, PLAYER_BODY_BOX);
  } else {
    uint32_t kind = mode == EDGE ? rng.below(2) : mode == DESTROY ? 2 + rng.below(2) : rng.below(3);
    most_shots = shots(c, rng, sc.x, sc.y, kind);
  }
  lasers_cases::lock_area(c, rng, f(SH_LOCKS));
  if (rng.one_in(2)) c.ram8(f(SH_LOCKS), rng.one_in(2) ? 0 : uint8_t(1 << rng.below(8)));
  if (rng.one_in(2)) c.ram8(f(SH_LOCKS) + LOCK_MASK_2, rng.one_in(2) ? 0 : uint8_t(1 << rng.below(8)));
  lasers_cases::strikes(c, rng);
  c.ram8(PLAYERS_TARGETABLE, uint8_t(rng.one_in(6) ? rng.next() : rng.range(1, 3)));
  // Destroyed by shots only: what a laser's destruction leaves in the
  // explosion's position registers depends on the laser test's scratch
  // registers, which no reading fixes.
  bool lasers_off = o.quiet || mode == DESTROY || (mode == EDGE && rng.one_in(2));
  if (lasers_off)
    for (int q = 0; q < 2; q++)
      for (int k = 0; k < LASER_COUNT; k++) c.ram16(lasers_cases::laser(q, k) + LASER_STRIKE, 0);
  // The masks as last written decide: count them from the case's bytes.
  int32_t most_lasers = 0;
  bool is_harmless = false;
  {
    uint8_t m1 = 0, m2 = 0;
    for (auto &[a, b] : c.ram) {
      if (a == f(SH_LOCKS)) m1 = b;
      if (a == f(SH_LOCKS) + LOCK_MASK_2) m2 = b;
      if (a == rec + BOSS_HARMLESS) is_harmless = b != 0;
    }
    if (!lasers_off) most_lasers = DAMAGE_STEP * (std::popcount(m1) + std::popcount(m2));
  }
  int32_t lo = most_shots + most_lasers;
  // Either of two motions may bring the shoulder onto the plane: guard
  // the wreck wherever it may be.
  if (!o.wreck && wrecked == 0) lo = std::max(lo, SH_WRECK_BELOW + most_shots);
  lo = std::min(lo, 0x7FFF);
  int16_t hp;
  // Now and then a lost shoulder, which is only moved and drawn.
  if (o.lost || (!o.quiet && rng.one_in(12))) hp = int16_t(rng.one_in(3) ? -1 : rng.range(-0x8000, -1));
  else if (o.quiet || is_harmless) hp = hit_points(rng, 0);
  else if (mode == DESTROY) hp = int16_t(rng.range(0, 60));
  else if (mode == EDGE) hp = int16_t(std::min(lo + rng.range(0, 40), 0x7FFF));
  else hp = hit_points(rng, lo);
  c.ram16(f(SH_HP), uint16_t(hp));

  // The sprites' lists, the depth's zoom rows, the players locking on.
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  if (rng.one_in(3)) depth_list::list(c, rng);
  else depth_list::list_with_room(c, rng);
  depth_list::zoom_bytes(c, rng, depth_list::divisor(uint32_t(sc.z)));
  uint8_t row = uint8_t(rng.next());
  int16_t d = depth_list::divisor(uint32_t(sc.z + 256));
  if (d > 0 && d < DEPTH_ZOOM_BYTES) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(d), row);
  locks_cases::zoom_row(c, rng, row);
  c.ram16(FRAME_PARITY, uint16_t(rng.below(2)));
  awards_cases::scores(c, rng);
  gunflyer_cases::lockers(c, rng);
  if (rng.one_in(2)) c.ram8(f(SH_LOCKS) + 1, 0);
  if (rng.one_in(2)) c.ram8(f(SH_LOCKS) + LOCK_MASK_2 + 1, 0);

  // The award's and the explosion's world.
  static constexpr uint16_t TALLIES[] = {0, 0xFFFE, 0xFFFF, 0x7FFF};
  c.ram16(SH_KILL_TALLY, rng.one_in(4) ? rng.pick(TALLIES) : uint16_t(rng.next()));
  c.ram32(SH_RNG, rng.next());
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
  c.sr = uint16_t(0x2700 | rng.below(32));
  return sc;
}

// A difficulty level: the worked 0 and 6, the edges of the reloads, any.
inline uint16_t difficulty(TwinRng &rng, uint16_t below) {
  static constexpr uint16_t LEVELS[] = {0, 6, 1, 2, 5, 14, 15, 30, 31, 46, 47};
  uint16_t d = rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(64));
  if (rng.one_in(16)) d = uint16_t(rng.below(0x3FE0));
  return d < below ? d : uint16_t(rng.below(below));
}

// The bullets the attacks fire: the pool, the cancel word, the rows of
// types 0 and 7, the speeds, the players in play and the sine table, and
// the difficulty (below `below`).
inline void bullets(TwinCase &c, TwinRng &rng, uint16_t below) {
  firing_cases::pool(c, rng);
  c.ram16(SHOT_CANCEL, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  firing_cases::type_row(c, rng, 0);
  firing_cases::type_row(c, rng, 7);
  for (uint32_t i = 0; i < 64; i++) c.rom16(BULLET_SPEEDS + 2 * i, uint16_t(rng.below(0x800)));
  firing_cases::players(c, rng);
  c.ram16(SH_DIFFICULTY, difficulty(rng, below));
}

// The request bit `bit` (the left side's) of the scene's side: set or not.
inline void request(TwinCase &c, TwinRng &rng, const Scene &sc, uint32_t bit, bool set) {
  uint8_t r = uint8_t(rng.next());
  uint8_t mask = uint8_t(1u << (bit + sc.s.bit));
  c.ram8(sc.rec + BOSS_REQUESTS, set ? uint8_t(r | mask) : uint8_t(r & ~mask));
}

// An attack's timer and count in flight: the timer about to run out or
// not, the count at its last shots or any.
inline void firing(TwinCase &c, TwinRng &rng, const Scene &sc, int16_t count_most) {
  static constexpr uint16_t TIMERS[] = {0, 0, 0, 1, 2, 0xFFFF, 0x8000, 8, 11};
  c.ram16(at(sc, SH_TIMER), rng.one_in(5) ? uint16_t(rng.next()) : rng.pick(TIMERS));
  static constexpr int16_t EDGES[] = {-1, 0, 1, 0x7FFF, -0x8000};
  int16_t count = rng.one_in(6) ? rng.pick(EDGES) : int16_t(rng.range(0, count_most));
  c.ram16(at(sc, SH_COUNT), uint16_t(count));
}

}  // namespace shoulder_cases
