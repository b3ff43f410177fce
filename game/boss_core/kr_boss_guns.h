// The boss's two guns, mirror twins in their slots: the per-frame body that
// places a gun, applies its hits, draws it and registers it for lock-on;
// the start-up, the bursts of bullets the body states ask for and the wreck
// award; the scripted flights away from the body and back; the left gun's
// knock-off and the right gun's fly-off. Every routine runs with A4 = the
// boss record and its 68k return address at A7.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_enemy_bullets.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_bullet_firing.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::boss::guns {

// ---- The gun slot, from its base -----------------------------------------------------

inline constexpr uint32_t WRECKED = 10, ZOOM = 11, SCREEN_X = 12, SCREEN_Y = 14;
inline constexpr uint32_t POSITION = 16, VELOCITY = 28, OFFSET = 40;  // x, y, z longs each
inline constexpr uint32_t LOCK_AREA = 52;
inline constexpr uint32_t TIMER = 56, COUNT = 58, RELEASED = 60;
inline constexpr uint32_t TURN_TARGET = 61, HEADING = 62, TURN_STEP = 64, SPEED = 66, SCRIPT = 68;

inline constexpr uint16_t START_HP = 629;
inline constexpr int16_t WRECK_BELOW = 40;
inline constexpr int32_t OFFSET_Y = -20480, OFFSET_Z = -8192;  // where a gun sits, both sides
inline constexpr uint32_t WRECK_POINTS = 0x2000;                // BCD
inline constexpr uint16_t WRECK_TALLY = 2;
inline constexpr uint32_t WRECK_EXPLOSION = 0x044BC4, END_EXPLOSION = 0x044CEC;
inline constexpr uint8_t COLOUR_PLANE = 42, COLOUR_DEEP = 48, COLOUR_FLASH = 2;

struct muzzle {
  int32_t x, y;
  uint8_t angle;
};

// What tells the two guns apart.
struct side {
  uint32_t slot;
  int32_t box_a_left, box_a_right;  // x of box A, from the gun
  uint32_t sprite;
  uint8_t request_bit;  // its burst bit of attack_requests
  muzzle odd, even;     // by the parity of the bullets left
  int32_t offset_x;     // where it sits, and the column it docks in
  uint32_t body, burst;
  uint32_t launch_step, launch_script;
  uint32_t return_step, return_script;
};

inline constexpr side LEFT{LEFT_GUN, -2048, 4608, 0xC143E, 0x01, {6144, -4352, 230}, {5376, -6400, 218},
                           -0x4C00, 0x045CF8, 0x045968, 0x045A16, 0x045AD8, 0x045B80, 0x045C90};
inline constexpr side RIGHT{RIGHT_GUN, -4608, 2048, 0xC144A, 0x02, {-6144, -4352, 154}, {-5376, -6400, 166},
                            0x4C00, 0x0464F4, 0x046158, 0x046206, 0x0462CE, 0x046376, 0x04648C};

// The paths of the body a copy carries; it gives up on the others.
enum path : unsigned {
  RELEASED_PATH = 1,  // a released gun, moving by its own velocity
  PLANE_PATH = 2,     // a gun on the players' plane
  WRECK_AWARD = 4,    // the award when a shot hit wrecks the gun
  DAMAGE = 8,         // hits that count: without it any hit value or laser damage gives up
};
inline constexpr unsigned ALL_PATHS = RELEASED_PATH | PLANE_PATH | WRECK_AWARD | DAMAGE;
// The left body pays no award itself: its wreck runs in the interpreter.
inline constexpr unsigned LEFT_BODY = ALL_PATHS & ~WRECK_AWARD;

// Where a run of the body starts.
enum class entry {
  top,     // placed by part_released
  flying,  // moved by its own velocity whatever part_released holds
  hits,    // already moved
};

inline uint32_t slot_of(const tvn_ctx_t *c, const side &g) { return c->a[4] + g.slot; }
inline int32_t load(q7mem_t *m, uint32_t at) { return int32_t(rd32(m, at)); }
inline void add_to(q7mem_t *m, uint32_t at, int32_t v) { wr32(m, at, rd32(m, at) + uint32_t(v)); }

// The velocity loses a sixteenth of itself and moves the gun, axis by axis.
inline void drift(q7mem_t *m, uint32_t s) {
  for (uint32_t k = 0; k < 12; k += 4) {
    const int32_t v = load(m, s + VELOCITY + k);
    const int32_t nv = int32_t(uint32_t(v) - uint32_t(v >> 4));
    wr32(m, s + VELOCITY + k, uint32_t(nv));
    add_to(m, s + POSITION + k, nv);
  }
}

// position += velocity, each axis.
inline void move(q7mem_t *m, uint32_t s) {
  for (uint32_t k = 0; k < 12; k += 4) add_to(m, s + POSITION + k, load(m, s + VELOCITY + k));
}

// An attached gun sits at the boss's position plus its offset.
inline void follow(q7mem_t *m, uint32_t rec, uint32_t s) {
  for (uint32_t k = 0; k < 12; k += 4)
    wr32(m, s + POSITION + k, rd32(m, rec + object::POS_X + k) + rd32(m, s + OFFSET + k));
}

// A velocity long closes a sixteenth of its gap to the wanted value.
inline void ease(q7mem_t *m, uint32_t at, uint32_t wanted) {
  const uint32_t v = rd32(m, at);
  wr32(m, at, v + uint32_t(int32_t(wanted - v) >> 4));
}

inline void set_box(tvn_ctx_t *c, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  c->d[2] = uint32_t(left), c->d[3] = uint32_t(right), c->d[4] = uint32_t(top), c->d[5] = uint32_t(bottom);
}

// The shots and then the ships against the box D2..D5: D0.w = D1.w = the
// damage word.
inline int test_box(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0256AA));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025930));
  w(c->d[0]) = uint16_t(c->d[1]);
  return 0;
}

// part_hp -= D0.w; false when that leaves the gun lost.
inline bool take_damage(q7mem_t *m, uint32_t s, tvn_ctx_t *c) {
  const int16_t hp = int16_t(rd16(m, s + PART_HP) - uint16_t(c->d[0]));
  wr16(m, s + PART_HP, uint16_t(hp));
  return hp >= 0;
}

// ---- The wreck award ----------------------------------------------------------------

// Points for the players whose bits the hit word D1 holds, two kills and
// an explosion object that follows the gun (D0-D2 passed on as they are).
template <const side &G>
inline int wreck_award(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  c->d[0] = WRECK_POINTS;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + WRECK_TALLY));
  wr8(m, s + WRECKED, 0xFF);
  w(c->d[3]) = uint16_t(rd16(m, RNG_STATE) & 1);
  c->a[0] = WRECK_EXPLOSION;
  c->a[2] = s + POSITION;
  return Kr_044BAA(m, c);
}

// A shot hit that leaves 0..39 hit points on an intact gun.
template <const side &G, unsigned Paths>
inline int wreck_point(q7mem_t *m, tvn_ctx_t *c) {
  if constexpr (!(Paths & WRECK_AWARD)) {
    return -1;
  } else {
    return call(m, c, RETURN_UNREAD, wreck_award<G>);
  }
}

// ---- The body ---------------------------------------------------------------------------

// Shots and ships on the plane, the lasers at any depth.
template <const side &G, unsigned Paths>
inline int hits(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], s = slot_of(c, G);
  const bool harmless = rd8(m, rec + LASERS_HARMLESS) != 0;
  const int32_t x = load(m, s + POSITION), y = load(m, s + POSITION + 4);
  if (load(m, s + POSITION + 8) == 0) {
    if (rd8(m, s + WRECKED) == 0) {
      set_box(c, x + G.box_a_left, x + G.box_a_right, y - 10240, y - 4096);
      KR_TRY(test_box(m, c));
      if (uint16_t(c->d[0]) != 0) {
        if constexpr (!(Paths & DAMAGE)) return -1;
        if (!harmless) {
          w(c->d[0]) = uint16_t(c->d[0] & ~0xC000u);
          if (!take_damage(m, s, c)) return -1;
          if (int16_t(rd16(m, s + PART_HP)) < WRECK_BELOW) KR_TRY((wreck_point<G, Paths>(m, c)));
        }
        hit_flash::start(m, s + PART_FLASH);
      }
    }
    set_box(c, x - 4096, x + 4096, y - 4096, y + 9728);
    KR_TRY(test_box(m, c));
    if (uint16_t(c->d[0]) != 0) {
      if constexpr (!(Paths & DAMAGE)) return -1;
      if (!harmless) {
        w(c->d[0]) = uint16_t(c->d[0] & 0x3FFF);
        if (!take_damage(m, s, c)) return -1;
        if (int16_t(rd16(m, s + PART_HP)) < WRECK_BELOW && rd8(m, s + WRECKED) == 0)
          KR_TRY((wreck_point<G, Paths>(m, c)));
      }
      hit_flash::start(m, s + PART_FLASH);
    }
  }
  c->a[0] = s + LOCK_AREA;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0307F8));
  if (uint16_t(c->d[1]) != 0) {
    if constexpr (!(Paths & DAMAGE)) return -1;
    if (!harmless) {
      w(c->d[0]) = uint16_t(c->d[1] & 0x3FFF);
      if (!take_damage(m, s, c)) return -1;
    }
    hit_flash::start(m, s + PART_FLASH);
  }
  return 0;
}

// Draw, then the lock-on: the lasers locked on a gun on the plane follow it,
// one below the plane can be locked on.
template <const side &G>
inline int draw_and_lock(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  const uint32_t x = rd32(m, s + POSITION), y = rd32(m, s + POSITION + 4), z = rd32(m, s + POSITION + 8);
  c->a[0] = G.sprite;
  c->d[3] = z == 0 ? COLOUR_PLANE : COLOUR_DEEP;
  const int16_t flash = int16_t(rd16(m, s + PART_FLASH));
  if (flash >= 0) {
    wr16(m, s + PART_FLASH, uint16_t(flash - 1));
    if (flash > 0) c->d[3] = COLOUR_FLASH;
  }
  c->d[5] = rd8(m, s + WRECKED) != 0 ? 1 : 0;
  c->d[0] = x, c->d[1] = y, c->d[2] = z;
  KR_TRY(call(m, c, RETURN_UNREAD, z != 0 ? Kr_029BD8 : Kr_02DB44));
  wr16(m, s + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, s + SCREEN_Y, uint16_t(c->d[1]));
  wr8(m, s + ZOOM, uint8_t(c->d[4]));
  const uint16_t hp = rd16(m, s + PART_HP);
  w(c->d[2]) = hp;
  if (int16_t(hp) < 0) return rts(c);

  c->a[0] = s + LOCK_AREA;
  c->d[0] = sx16(rd16(m, s + SCREEN_X));
  c->d[1] = sx16(rd16(m, s + SCREEN_Y));
  c->d[5] = x, c->d[6] = y, c->d[7] = z;
  if (z == 0) return Kr_0306E6(m, c);
  c->d[2] = uint32_t(hp) << 16 | 2;
  w(c->d[3]) = 6;
  b(c->d[4]) = rd8(m, s + ZOOM);
  return Kr_030446(m, c);
}

// gun_body, from where From says, carrying Paths.
template <const side &G, unsigned Paths, entry From = entry::top>
inline int body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], s = slot_of(c, G);
  if constexpr (From == entry::top) {
    if (rd8(m, s + RELEASED) != 0) {
      if constexpr (!(Paths & RELEASED_PATH)) return -1;
      drift(m, s);
    } else {
      follow(m, rec, s);
    }
  } else if constexpr (From == entry::flying) {
    drift(m, s);
  }
  if constexpr (!(Paths & PLANE_PATH))
    if (rd32(m, s + POSITION + 8) == 0) return -1;
  if (int16_t(rd16(m, s + PART_HP)) >= 0) KR_TRY((hits<G, Paths>(m, c)));
  return draw_and_lock<G>(m, c);
}

// The right gun's body at 0x0464F4, which has no routine of its own: the
// dispatcher and the routines that run it carry it with the paths they meet.
template <unsigned Paths = ALL_PATHS>
inline int sKr_0464F4(q7mem_t *m, tvn_ctx_t *c) {
  return body<RIGHT, Paths>(m, c);
}

// The paths the guns' own routines carry.
template <const side &G>
inline constexpr unsigned OWN_BODY = G.slot == LEFT_GUN ? LEFT_BODY : ALL_PATHS;

// ---- Start-up and bursts --------------------------------------------------------------

template <const side &G>
inline int start_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  wr32(m, s + PART_ROUTINE, G.body);
  wr16(m, s + PART_STATUS, ATTACHED);
  wr16(m, s + PART_HP, START_HP);
  wr16(m, s + PART_FLASH, 0xFFFF);
  wr8(m, s + WRECKED, 0);
  wr8(m, s + RELEASED, 0);
  c->d[0] = 0;
  for (uint32_t k = 0; k < 12; k += 4) wr32(m, s + VELOCITY + k, c->d[0]);
  wr32(m, s + LOCK_AREA, c->d[0]);
  wr32(m, s + OFFSET, uint32_t(G.offset_x));
  wr32(m, s + OFFSET + 4, uint32_t(OFFSET_Y));
  wr32(m, s + OFFSET + 8, uint32_t(OFFSET_Z));
  return rts(c);
}

// The difficulty level plus 2, as the burst's sizes take it.
inline uint16_t burst_level(q7mem_t *m) { return uint16_t(rd16(m, DIFFICULTY_LEVEL) + 2); }

template <const side &G>
inline void end_burst(q7mem_t *m, tvn_ctx_t *c) {
  wr32(m, slot_of(c, G) + PART_ROUTINE, G.body);
  const uint32_t req = c->a[4] + ATTACK_REQUESTS;
  wr8(m, req, uint8_t(rd8(m, req) & ~G.request_bit));
}

// One frame of a burst: a bullet from the muzzle the count's parity picks
// whenever the timer runs out, until the count does or the gun is wrecked.
template <const side &G, unsigned Paths = OWN_BODY<G>>
inline int burst_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) >= 0) return body<G, Paths>(m, c);
  const uint16_t n = uint16_t(rd16(m, s + COUNT) - 1);
  wr16(m, s + COUNT, n);
  if (int16_t(n) < 0) {
    end_burst<G>(m, c);
    return body<G, Paths>(m, c);
  }
  wr16(m, s + TIMER, uint16_t(15 - burst_level(m) / 4));
  const muzzle &mz = n & 1 ? G.odd : G.even;
  c->d[0] = uint32_t(mz.x), c->d[1] = uint32_t(mz.y);
  b(c->d[2]) = mz.angle;
  if (rd8(m, s + WRECKED) != 0) {
    end_burst<G>(m, c);
    return body<G, Paths>(m, c);
  }
  c->d[0] += rd32(m, s + POSITION);
  c->d[1] += rd32(m, s + POSITION + 4);
  c->d[4] = 0;
  const uint8_t spread = uint8_t((int8_t(rd8(m, RNG_STATE)) >> 4) & 0xFC);
  w(c->d[5]) = uint8_t(spread + mz.angle);
  c->a[0] = c->a[4] + object::POS_X;
  KR_TRY(call(m, c, RETURN_UNREAD, firing::sKr_03C830<firing::fire_leaves::velocity>));
  return body<G, Paths>(m, c);
}

// The armed gun starts its burst when its request bit comes, with the
// first bullet in the same frame.
template <const side &G, unsigned Paths = OWN_BODY<G>>
inline int armed(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  if (!(rd8(m, c->a[4] + ATTACK_REQUESTS) & G.request_bit)) return body<G, Paths>(m, c);
  wr32(m, s + PART_ROUTINE, G.burst);
  w(c->d[0]) = uint16_t(burst_level(m) / 8 + 2);
  wr16(m, s + COUNT, uint16_t(c->d[0]));
  wr16(m, s + TIMER, 0);
  return burst_step<G, Paths>(m, c);
}

// ---- Flights ------------------------------------------------------------------------------

enum class flight { launch, back };

inline constexpr uint32_t SCRIPT_ENTRY = 10;
inline constexpr uint16_t DOCK = 0x80;
inline constexpr uint16_t FLIGHT_HEADING = 0xC000;
inline constexpr int32_t LAUNCH_VY = -512;
inline constexpr int32_t LAUNCH_DEEPEST_Z = -5120;

// Back where it started: attached, still, at its start offset.
template <const side &G>
inline void dock(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  wr32(m, s + PART_ROUTINE, G.body);
  wr16(m, s + PART_STATUS, ATTACHED);
  for (uint32_t k = 0; k < 12; k += 4) wr32(m, s + VELOCITY + k, 0);
  wr32(m, s + OFFSET, uint32_t(G.offset_x));
  wr32(m, s + OFFSET + 4, uint32_t(OFFSET_Y));
  wr32(m, s + OFFSET + 8, uint32_t(OFFSET_Z));
}

// The next flight script entry, once the timer runs out. false: a command
// the step does not carry. docked: the return's dock command.
template <const side &G, flight F>
inline bool next_entry(q7mem_t *m, tvn_ctx_t *c, bool *docked) {
  const uint32_t s = slot_of(c, G);
  uint32_t at = rd32(m, s + SCRIPT);
  for (uint16_t w0; int16_t(w0 = rd16(m, at)) < 0; at += 2) {
    if constexpr (F == flight::launch) return false;
    if (w0 & DOCK) {
      *docked = true;
      return true;
    }
    // The right gun skips the others while the left gun is there to wait for.
    if (G.slot == LEFT_GUN || int16_t(rd16(m, c->a[4] + LEFT_GUN + PART_HP)) < 0) return false;
  }
  wr16(m, s + TIMER, rd16(m, at));
  wr16(m, s + TURN_STEP, rd16(m, at + 2));
  const uint16_t w2 = rd16(m, at + 4);
  wr8(m, s + TURN_TARGET, uint8_t(w2 >> 8));
  if (w2 & 1) wr16(m, s + HEADING, uint16_t(w2 & ~1u));
  wr16(m, s + SPEED, rd16(m, at + 6));
  wr32(m, s + VELOCITY + 8, sx16(rd16(m, at + 8)));
  wr32(m, s + SCRIPT, at + SCRIPT_ENTRY);
  return true;
}

// One frame of a flight: the script's entry steers the heading and sets the
// speed, and the gun moves relative to the body by its velocity; then the
// body with the paths Paths.
template <const side &G, flight F, unsigned Paths>
inline int flight_step(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) < 0) {
    bool docked = false;
    if (!next_entry<G, F>(m, c, &docked)) return -1;
    if (docked) {
      dock<G>(m, c);
      return body<G, OWN_BODY<G>>(m, c);
    }
  }
  w(c->d[0]) = rd16(m, s + HEADING);
  w(c->d[1]) = rd16(m, s + TURN_STEP);
  b(c->d[2]) = rd8(m, s + TURN_TARGET);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_03A982));
  wr16(m, s + HEADING, uint16_t(c->d[0]));
  b(c->d[0]) = uint8_t(rd16(m, s + HEADING) >> 8);
  w(c->d[1]) = rd16(m, s + SPEED);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B638));
  ease(m, s + VELOCITY, c->d[0]);
  wr32(m, s + VELOCITY + 4, c->d[1]);

  int32_t o[3];
  for (uint32_t k = 0; k < 3; k++) o[k] = int32_t(rd32(m, s + OFFSET + 4 * k) + rd32(m, s + VELOCITY + 4 * k));
  if constexpr (F == flight::launch) {
    if (o[2] > LAUNCH_DEEPEST_Z) o[2] = LAUNCH_DEEPEST_Z;
  } else {
    const bool in_column = G.offset_x < 0 ? o[0] >= G.offset_x : o[0] <= G.offset_x;
    if (in_column) {
      o[0] = G.offset_x;
      if (int32_t(c->d[1]) < 0 && o[1] < OFFSET_Y) o[1] = OFFSET_Y;
    }
    if (o[2] < OFFSET_Z) o[2] = OFFSET_Z;
  }
  for (uint32_t k = 0; k < 3; k++) wr32(m, s + OFFSET + 4 * k, uint32_t(o[k]));
  return body<G, Paths>(m, c);
}

// The right launch's first frame carries a body that meets no released gun
// and no hit.
template <const side &G>
inline constexpr unsigned LAUNCH_FIRST_BODY = G.slot == LEFT_GUN ? LEFT_BODY : PLANE_PATH;

// The launch: off on the launch script, upward at first.
template <const side &G>
inline int launch(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  wr16(m, s + PART_STATUS, IN_FLIGHT);
  wr32(m, s + VELOCITY + 4, uint32_t(LAUNCH_VY));
  wr16(m, s + HEADING, FLIGHT_HEADING);
  wr32(m, s + SCRIPT, G.launch_script);
  wr16(m, s + TIMER, 0);
  wr32(m, s + PART_ROUTINE, G.launch_step);
  return flight_step<G, flight::launch, LAUNCH_FIRST_BODY<G>>(m, c);
}

// The launch's later frames, which the body states carry (0x045A16, 0x046206).
template <unsigned Paths = LEFT_BODY>
inline int sKr_045A16(q7mem_t *m, tvn_ctx_t *c) {
  return flight_step<LEFT, flight::launch, Paths>(m, c);
}
template <unsigned Paths = ALL_PATHS>
inline int sKr_046206(q7mem_t *m, tvn_ctx_t *c) {
  return flight_step<RIGHT, flight::launch, Paths>(m, c);
}

// The return: back on the return script until its dock command.
template <const side &G>
inline int return_step(q7mem_t *m, tvn_ctx_t *c) {
  return flight_step<G, flight::back, OWN_BODY<G>>(m, c);
}

template <const side &G>
inline int start_return(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, G);
  wr32(m, s + PART_ROUTINE, G.return_step);
  wr16(m, s + PART_STATUS, RETURNING);
  wr16(m, s + HEADING, FLIGHT_HEADING);
  wr32(m, s + SCRIPT, G.return_script);
  wr16(m, s + TIMER, 0);
  return return_step<G>(m, c);
}

// ---- The left gun's end ----------------------------------------------------------------

inline constexpr uint32_t KNOCK_OFF = 0x045F74, DRIFT = 0x04601E, LAST_FRAMES = 0x046048;
inline constexpr uint32_t SHOULDER_X = LEFT_SHOULDER + 16, SHOULDER_Y = LEFT_SHOULDER + 20;
inline constexpr uint16_t PUSH_SPEED = 0x180;
inline constexpr uint16_t PUFF_TYPE = 3;
inline constexpr uint16_t KNOCK_SOUNDS[2] = {50, 51};
inline constexpr int16_t KNOCK_DELAY = 12, DRIFT_FRAMES = 32, LAST_FRAME_COUNT = 15;

// The handlers the knock-off's sound requests carry.
inline bool knock_sounds_covered(q7mem_t *m) {
  using namespace sound;
  for (uint16_t code : KNOCK_SOUNDS)
    if (!request_covered<CHANNEL_START, CHANNEL_START_SECOND, VOICE_START>(m, code)) return false;
  return true;
}

// The request at 0x0B562A of code, its code word on the stack around it.
inline int knock_sound(q7mem_t *m, tvn_ctx_t *c, uint16_t code, uint16_t &index) {
  using namespace sound;
  push16(m, c, code);
  push32(m, c, RETURN_UNREAD);
  KR_TRY((request_from<CHANNEL_START, CHANNEL_START_SECOND, VOICE_START>(m, c, index)));
  c->a[7] += 2;
  return 0;
}

// The last frames: gone once the timer runs out.
inline int last_frames(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, LEFT);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) < 0) {
    wr16(m, s + PART_STATUS, GONE);
    return rts(c);
  }
  return body<LEFT, LEFT_BODY, entry::flying>(m, c);
}

// The drift, then an explosion that follows the gun.
inline int drift_then_explode(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, LEFT);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) >= 0) return body<LEFT, LEFT_BODY, entry::flying>(m, c);
  wr32(m, s + PART_ROUTINE, LAST_FRAMES);
  wr16(m, s + TIMER, uint16_t(LAST_FRAME_COUNT));
  w(c->d[3]) = uint16_t(rd8(m, RNG_STATE) & 1);
  c->a[0] = END_EXPLOSION;
  c->a[2] = s + POSITION;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_044BAA));
  return last_frames(m, c);
}

// The knock-off, once the delay runs out: pushed away from the left
// shoulder, a puff half-way back toward it, two sounds, then the drift.
inline int knock_off(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], s = slot_of(c, LEFT);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) >= 0) return body<LEFT, LEFT_BODY>(m, c);

  c->d[0] = rd32(m, rec + SHOULDER_X), c->d[1] = rd32(m, rec + SHOULDER_Y);
  c->d[2] = rd32(m, s + POSITION), c->d[3] = rd32(m, s + POSITION + 4);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_00A6C2));
  w(c->d[4]) = uint16_t(c->d[0]);
  w(c->d[5]) = uint16_t(c->d[1]);

  w(c->d[1]) = PUSH_SPEED;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B638));
  add_to(m, s + VELOCITY, int32_t(c->d[0]));
  add_to(m, s + VELOCITY + 4, int32_t(c->d[1]));

  // The puff's depth is what the polar step leaves in D2.
  b(c->d[0]) = uint8_t(c->d[4] - 128);
  w(c->d[1]) = uint16_t(c->d[5] << 7);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B638));
  c->d[0] += rd32(m, s + POSITION);
  c->d[1] += rd32(m, s + POSITION + 4);
  c->d[3] = PUFF_TYPE;
  pools::sKr_03A606(m, c, RETURN_UNREAD);

  if (!knock_sounds_covered(m)) return -1;
  uint16_t index = rd16(m, sound::RING_INDEX);
  for (uint16_t code : KNOCK_SOUNDS) KR_TRY(knock_sound(m, c, code, index));

  wr32(m, s + PART_ROUTINE, DRIFT);
  wr16(m, s + TIMER, uint16_t(DRIFT_FRAMES));
  return drift_then_explode(m, c);
}

// The left gun's end: every laser on it let go, the knock-off delay started.
inline int left_end(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, LEFT);
  c->a[0] = s + LOCK_AREA;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_030884));
  wr32(m, s + PART_ROUTINE, KNOCK_OFF);
  wr16(m, s + TIMER, uint16_t(KNOCK_DELAY));
  return knock_off(m, c);
}

// ---- The right gun's fly-off -------------------------------------------------------------

inline constexpr uint32_t GLIDE = 0x046876, FLY_OFF = 0x04688C;
inline constexpr int32_t RELEASE_PUSH_X = 384;
inline constexpr int16_t GLIDE_FRAMES = 52;
inline constexpr uint16_t FLY_OFF_HEADING = 0xF000, FLY_OFF_TURN = 1024, FLY_OFF_SPEED = 384;
inline constexpr uint8_t FLY_OFF_DIRECTION = 192;
inline constexpr int16_t GONE_ABOVE = -223;

// Off the screen's top edge: gone; else the heading turns upward and the
// velocity eases toward the speed along it.
inline int fly_off(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, RIGHT);
  if (int16_t(rd16(m, s + SCREEN_Y)) < GONE_ABOVE) {
    wr16(m, s + PART_STATUS, GONE);
    return rts(c);
  }
  w(c->d[0]) = rd16(m, s + TIMER);
  w(c->d[1]) = FLY_OFF_TURN;
  b(c->d[2]) = FLY_OFF_DIRECTION;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_03A982));
  wr16(m, s + TIMER, uint16_t(c->d[0]));
  b(c->d[0]) = uint8_t(uint16_t(c->d[0]) >> 8);
  w(c->d[1]) = FLY_OFF_SPEED;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B638));
  ease(m, s + VELOCITY, c->d[0]);
  ease(m, s + VELOCITY + 4, c->d[1]);
  move(m, s);
  return body<RIGHT, ALL_PATHS, entry::hits>(m, c);
}

// The glide with the boss's momentum, then the fly-off.
inline int glide(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t s = slot_of(c, RIGHT);
  const uint16_t t = uint16_t(rd16(m, s + TIMER) - 1);
  wr16(m, s + TIMER, t);
  if (int16_t(t) < 0) {
    wr32(m, s + PART_ROUTINE, FLY_OFF);
    wr16(m, s + TIMER, FLY_OFF_HEADING);
    return fly_off(m, c);
  }
  drift(m, s);
  return body<RIGHT, ALL_PATHS, entry::hits>(m, c);
}

// The right gun let go in the second phase, pushed to the right.
inline int release_right(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], s = slot_of(c, RIGHT);
  wr8(m, s + RELEASED, 0xFF);
  wr32(m, s + VELOCITY, rd32(m, rec + VEL_X) + uint32_t(RELEASE_PUSH_X));
  wr32(m, s + VELOCITY + 4, rd32(m, rec + VEL_Y));
  wr32(m, s + VELOCITY + 8, rd32(m, rec + VEL_Z));
  wr32(m, s + PART_ROUTINE, GLIDE);
  wr16(m, s + TIMER, uint16_t(GLIDE_FRAMES));
  return glide(m, c);
}

}  // namespace kr::boss::guns
