// The boss's two shoulders: the body every shoulder routine ends in (it
// follows the boss, takes shots in two boxes and lasers, pays the wreck
// award, draws two sprites and offers itself to the lock-on sight), the
// attacks the body states hand them (burst, fans A and B, heavy shot with
// its recoil), the left shoulder's end and fall and the right shoulder's
// release and fly-off.
//
// Every routine's file instantiates the body with the coverage its own
// copy has: a path a copy lacks makes the routine give up, so that the
// interpreter runs that frame.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/boss_core/kr_boss_parts.h"
#include "game/boss_core/kr_boss_record.h"
#include "game/objects/kr_bullet_firing.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_turn.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::shoulders {

using namespace kr::boss;

// ---- The slot ---------------------------------------------------------------------------

// Fields by their offset in a shoulder's slot.
inline constexpr uint32_t WRECKED = 10;  // byte: 255 once the wreck award is paid
inline constexpr uint32_t ZOOM = 11;     // byte: zoom row of the second sprite
inline constexpr uint32_t SCREEN_X = 12, SCREEN_Y = 14;
inline constexpr uint32_t POSITION = 16, VELOCITY = 28;  // three longs each: x, y, z
inline constexpr uint32_t LOCK_AREA = 40;
inline constexpr uint32_t TIMER = 44;  // in the right shoulder's fly-off: the 16-bit heading
inline constexpr uint32_t COUNT = 46;  // its low byte picks the burst's muzzle

inline constexpr uint16_t START_HP = 569;
inline constexpr uint16_t DAMAGE_AMOUNT = 0x3FFF;  // of a damage word; bits 14 and 15 credit a player
inline constexpr int16_t WRECK_BELOW = 36;
inline constexpr uint32_t REST_OFFSET = 4096, RECOIL_OFFSET = 4864;
inline constexpr int32_t BELOW_BODY = -8192;  // z of an attached shoulder from the body's

// Colour words: below the players' plane, on it, flashing.
inline constexpr uint16_t DEEP_COLOUR = 48, PLANE_COLOUR = 42, FLASH_COLOUR = 2;

// The two boxes from the shoulder's position: left, right, top, bottom. A
// wrecked shoulder has lost the upper one.
struct box {
  int32_t left, right, top, bottom;
};
inline constexpr box UPPER_BOX{-2048, 2048, -0x4800, -8192};
inline constexpr box LOWER_BOX{-4096, 4096, -8192, 0x3800};

inline constexpr uint32_t WRECK_POINTS = 0x2000, DESTRUCTION_POINTS = 0x5000;  // BCD
inline constexpr uint16_t WRECK_TALLY = 2, DESTRUCTION_TALLY = 5;
inline constexpr uint32_t WRECK_EXPLOSION = 0x044C0A, DESTRUCTION_EXPLOSION = 0x044DA0;

// What tells the two shoulders apart.
struct side {
  unsigned index;  // 0 left, 1 right: the bit of each attack_requests pair
  uint32_t slot;
  int32_t dx;  // x from the body; the attacks' muzzles mirror with its sign
  uint32_t offset_field, released;
  uint32_t first_sprite, second_sprite;
  uint32_t body_routine;
  uint32_t burst_step, fan_a_step, fan_b_step, recoil;
  // Burst muzzles by the parity of the shot count: odd, even.
  uint8_t burst_heading[2];
};

inline constexpr side LEFT{0,        LEFT_SHOULDER, -0x4400,  SHOULDER_OFFSETS, 527,      0xC1432, 0xC141A,
                           0x046B56, 0x046944,      0x0469F2, 0x046A82,         0x046B26, {220, 228}};
inline constexpr side RIGHT{1,        RIGHT_SHOULDER, 0x4400,   SHOULDER_OFFSETS + 4, 575,      0xC1438, 0xC1426,
                            0x047140, 0x046F2A,       0x046FD8, 0x04706A,             0x047110, {164, 156}};

// The other parts that go with the right shoulder, and the routines its
// destruction and second phase hand out.
inline constexpr uint32_t RIGHT_GUN_END = 0x046758, RIGHT_ARM_END = 0x0478E6, RIGHT_END = 0x0473A6;
inline constexpr uint32_t LEFT_FALL = 0x046DD2, RIGHT_GLIDE = 0x047446, RIGHT_FLY_OFF = 0x04745C;
inline constexpr uint16_t END_FRAMES = 16, FALL_FRAMES = 12, GLIDE_FRAMES = 52;
inline constexpr uint16_t FLY_OFF_HEADING = 0xF000, FLY_OFF_TURN_STEP = 1024;
inline constexpr uint8_t FLY_OFF_TARGET = 192;
inline constexpr int32_t RELEASE_PUSH = 384, FLY_OFF_SPEED = 384;
inline constexpr int16_t GONE_ABOVE = -223;

inline uint32_t field(const side &s, const tvn_ctx_t *c, uint32_t offset) { return c->a[4] + s.slot + offset; }
inline int32_t position(q7mem_t *m, const tvn_ctx_t *c, const side &s, unsigned axis) {
  return int32_t(rd32(m, field(s, c, POSITION + 4 * axis)));
}

// ---- What each copy of the body carries -------------------------------------------------

enum class award_path : uint8_t {
  paid,           // the award with its explosion
  before_blast,   // score, tally and the wrecked mark, then a give-up
  not_carried,    // a give-up where the award would be paid
};

struct cover {
  award_path award = award_path::paid;
  bool destruction = false;  // the right shoulder's destruction, carried only by its recoil
  bool quiet = false;        // no damage, no lost shoulder, no running flash
  bool aloft = false;        // only an attached shoulder below the players' plane
};

inline constexpr cover FULL{};
inline constexpr cover NO_AWARD{award_path::not_carried};
inline constexpr cover AWARD_UNTIL_BLAST{award_path::before_blast};
inline constexpr cover DESTRUCTION{award_path::paid, true};
inline constexpr cover QUIET{award_path::paid, false, true};
inline constexpr cover ALOFT{award_path::paid, false, false, true};

// ---- Small steps --------------------------------------------------------------------------

inline void add_tally(q7mem_t *m, uint16_t n) { wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + n)); }

// The wreck award (0x046D44 / 0x04732E), with D1 the damage word of the
// hit: 2000 points to its player, the tally, the wrecked mark and an
// explosion that follows the shoulder.
template <side S, award_path A>
inline int wreck_award(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = WRECK_POINTS;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  add_tally(m, WRECK_TALLY);
  wr8(m, field(S, c, WRECKED), 0xFF);
  if constexpr (A != award_path::paid) return -1;
  w(c->d[3]) = uint16_t(rd16(m, RNG_STATE) & 1);
  c->a[0] = WRECK_EXPLOSION;
  c->a[2] = field(S, c, POSITION);
  return Kr_044BAA(m, c);
}

// The velocity decays by a sixteenth.
inline void decay(q7mem_t *m, tvn_ctx_t *c, const side &s) {
  for (unsigned axis = 0; axis < 3; axis++) {
    const uint32_t v = field(s, c, VELOCITY + 4 * axis);
    wr32(m, v, rd32(m, v) - uint32_t(int32_t(rd32(m, v)) >> 4));
  }
}

// position += velocity, with D0-D2 left at the velocity.
inline void move(q7mem_t *m, tvn_ctx_t *c, const side &s) {
  for (unsigned axis = 0; axis < 3; axis++) {
    c->d[axis] = rd32(m, field(s, c, VELOCITY + 4 * axis));
    const uint32_t p = field(s, c, POSITION + 4 * axis);
    wr32(m, p, rd32(m, p) + c->d[axis]);
  }
}

// Step 1 of the body: a released shoulder moves by its own velocity, an
// attached one sits at its place on the body. D0-D2 end at the velocity
// or the new position.
inline void place(q7mem_t *m, tvn_ctx_t *c, const side &s) {
  const uint32_t rec = c->a[4];
  if (rd8(m, rec + s.released) != 0) {
    move(m, c, s);
    return;
  }
  c->d[0] = rd32(m, rec + object::POS_X) + uint32_t(s.dx);
  c->d[1] = rd32(m, rec + object::POS_Y) + rd32(m, rec + s.offset_field);
  c->d[2] = rd32(m, rec + object::POS_Z) + uint32_t(BELOW_BODY);
  for (unsigned axis = 0; axis < 3; axis++) wr32(m, field(s, c, POSITION + 4 * axis), c->d[axis]);
}

// ---- The body (0x046B56 left, 0x047140 right) ------------------------------------------

enum class entry : uint8_t { placing, hits };  // from step 1, or from the hit tests on

template <side S, cover C>
inline int body(q7mem_t *m, tvn_ctx_t *c, entry from = entry::placing);

// The right shoulder's destruction, D1 still the damage word: 5000 points,
// the tally, the right gun and arm lost with it, an explosion, and the end
// routine 0x0473A6, whose first step runs the body once more.
template <side S, cover C>
inline int destroy(q7mem_t *m, tvn_ctx_t *c) {
  static_assert(S.index == 1, "the left shoulder's destruction is the interpreter's");
  const uint32_t rec = c->a[4];
  c->d[0] = DESTRUCTION_POINTS;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
  add_tally(m, DESTRUCTION_TALLY);
  if (int16_t(rd16(m, rec + RIGHT_GUN + PART_HP)) >= 0) wr32(m, rec + RIGHT_GUN + PART_ROUTINE, RIGHT_GUN_END);
  wr16(m, rec + RIGHT_GUN + PART_HP, 0xFFFF);
  c->a[0] = RIGHT_ARM_END;
  push32(m, c, RETURN_UNREAD);
  KR_TRY(boss::hand_routine(m, c, RIGHT_ARM));
  wr16(m, rec + RIGHT_ARM + PART_HP, 0xFFFF);
  w(c->d[3]) = uint16_t(rd8(m, RNG_STATE) & 1);
  c->a[0] = DESTRUCTION_EXPLOSION;
  c->a[2] = field(S, c, POSITION);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_044BAA));
  wr32(m, field(S, c, PART_ROUTINE), RIGHT_END);
  // The end routine's first step: its timer cannot run out yet.
  wr16(m, field(S, c, TIMER), END_FRAMES - 1);
  return body<S, C>(m, c);
}

// Only the copy that carries the destruction gets here.
template <side S, cover C>
inline int destroyed(q7mem_t *m, tvn_ctx_t *c) {
  if constexpr (C.destruction)
    return destroy<S, C>(m, c);
  else
    return -1;
}

// Outcome of one test's damage.
enum class hurt : uint8_t { kept, destroyed };

// D1.w the damage word of a test: the hit points it takes (none while
// lasers_harmless is set), the wreck award for a shot (Shot) that leaves
// an intact shoulder below 36, and the flash.
template <side S, cover C, bool Shot>
inline int take(q7mem_t *m, tvn_ctx_t *c, hurt *out) {
  *out = hurt::kept;
  if (uint16_t(c->d[1]) == 0) return 0;
  if constexpr (C.quiet) return -1;
  const uint32_t slot = c->a[4] + S.slot;
  if (rd8(m, c->a[4] + LASERS_HARMLESS) == 0) {
    w(c->d[0]) = uint16_t(c->d[1] & DAMAGE_AMOUNT);
    const int16_t hp = int16_t(rd16(m, slot + PART_HP) - uint16_t(c->d[0]));
    wr16(m, slot + PART_HP, uint16_t(hp));
    if (hp < 0) {
      if constexpr (!C.destruction) return -1;
      *out = hurt::destroyed;
      return 0;
    }
    if (Shot && hp < WRECK_BELOW && rd8(m, slot + WRECKED) == 0) {
      if constexpr (C.award == award_path::not_carried) return -1;
      KR_TRY(call(m, c, RETURN_UNREAD, wreck_award<S, C.award>));
    }
  }
  hit_flash::start(m, slot + PART_FLASH);
  return 0;
}

// One of the two boxes against the shots, then against the ships.
template <side S, cover C>
inline int box_test(q7mem_t *m, tvn_ctx_t *c, const box &b, hurt *out) {
  const uint32_t x = uint32_t(position(m, c, S, 0)), y = uint32_t(position(m, c, S, 1));
  c->d[2] = x + uint32_t(b.left);
  c->d[3] = x + uint32_t(b.right);
  c->d[4] = y + uint32_t(b.top);
  c->d[5] = y + uint32_t(b.bottom);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0256AA));
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_025930));
  return take<S, C, true>(m, c, out);
}

template <side S, cover C>
inline int body(q7mem_t *m, tvn_ctx_t *c, entry from) {
  const uint32_t rec = c->a[4], slot = rec + S.slot;
  if constexpr (C.aloft) {
    if (rd8(m, rec + S.released) != 0) return -1;
  }
  if (from == entry::placing) place(m, c, S);
  const int32_t z = position(m, c, S, 2);
  if constexpr (C.aloft) {
    if (z == 0) return -1;
  }

  // Hits, while the shoulder still has hit points: shots and ships only on
  // the players' plane, lasers at any depth.
  if (int16_t(rd16(m, slot + PART_HP)) < 0) {
    if constexpr (C.quiet) return -1;
  } else {
    hurt h = hurt::kept;
    if (z == 0) {
      if (rd8(m, slot + WRECKED) == 0) {
        KR_TRY((box_test<S, C>(m, c, UPPER_BOX, &h)));
        if (h == hurt::destroyed) return destroyed<S, C>(m, c);
      }
      KR_TRY((box_test<S, C>(m, c, LOWER_BOX, &h)));
      if (h == hurt::destroyed) return destroyed<S, C>(m, c);
    }
    c->a[0] = slot + LOCK_AREA;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_0307F8));
    KR_TRY((take<S, C, false>(m, c, &h)));
    if (h == hurt::destroyed) return destroyed<S, C>(m, c);
  }

  // Colour, and the flash counted down.
  c->d[3] = z != 0 ? DEEP_COLOUR : PLANE_COLOUR;
  const int16_t flash = int16_t(rd16(m, slot + PART_FLASH));
  if (flash >= 0) {
    if constexpr (C.quiet) return -1;
    wr16(m, slot + PART_FLASH, uint16_t(flash - 1));
    if (flash != 0) c->d[3] = FLASH_COLOUR;
  }

  // The two sprites: the first with whatever frame word D5 holds.
  c->a[0] = S.first_sprite;
  for (unsigned axis = 0; axis < 3; axis++) c->d[axis] = uint32_t(position(m, c, S, axis));
  KR_TRY(call(m, c, RETURN_UNREAD, z != 0 ? Kr_029AB2 : Kr_02D904));
  c->a[0] = S.second_sprite;
  c->d[5] = rd8(m, slot + WRECKED) != 0 ? 1 : 0;
  c->d[0] = uint32_t(position(m, c, S, 0));
  c->d[1] = uint32_t(position(m, c, S, 1));
  if (z != 0) {
    c->d[2] = uint32_t(z + 256);
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_029BD8));
  } else {
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_02DB44));
  }
  wr16(m, slot + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, slot + SCREEN_Y, uint16_t(c->d[1]));
  wr8(m, slot + ZOOM, uint8_t(c->d[4]));

  if (int16_t(rd16(m, slot + PART_HP)) < 0) return rts(c);

  // The lock-on: on the plane the lasers already locked only follow it.
  c->a[0] = slot + LOCK_AREA;
  c->d[0] = sx16(rd16(m, slot + SCREEN_X));
  c->d[1] = sx16(rd16(m, slot + SCREEN_Y));
  c->d[5] = uint32_t(position(m, c, S, 0));
  c->d[6] = uint32_t(position(m, c, S, 1));
  c->d[7] = uint32_t(z);
  if (z == 0) return Kr_0306E6(m, c);
  c->d[2] = uint32_t(rd16(m, slot + PART_HP)) << 16 | 2;
  w(c->d[3]) = 6;
  b(c->d[4]) = rd8(m, slot + ZOOM);
  return Kr_030446(m, c);
}

// The body's full copies, and the one the part dispatch carries for a
// shoulder that holds its body routine.
inline int sKr_046B56(q7mem_t *m, tvn_ctx_t *c) { return body<LEFT, FULL>(m, c); }
inline int sKr_047140(q7mem_t *m, tvn_ctx_t *c) { return body<RIGHT, FULL>(m, c); }
template <side S>
inline int sKr_shoulder_tick(q7mem_t *m, tvn_ctx_t *c) {
  return body<S, ALOFT>(m, c);
}

// ---- Set-up and hand-over -----------------------------------------------------------------

// 0x0468D6 / 0x046EBC: the shoulder as it starts; D0 = 0.
template <side S>
inline int set_up(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4], slot = rec + S.slot;
  c->d[0] = 0;
  wr32(m, slot + PART_ROUTINE, S.body_routine);
  wr16(m, slot + PART_STATUS, PRESENT);
  wr16(m, slot + PART_HP, START_HP);
  wr16(m, slot + PART_FLASH, 0xFFFF);
  wr8(m, slot + WRECKED, 0);
  wr8(m, rec + S.released, 0);
  for (unsigned axis = 0; axis < 3; axis++) wr32(m, slot + VELOCITY + 4 * axis, 0);
  wr32(m, slot + LOCK_AREA, 0);
  wr32(m, rec + S.offset_field, REST_OFFSET);
  return rts(c);
}

// 0x046914 / 0x046EFA: the routine A0 for a shoulder that still has hit points.
template <side S>
inline int hand_routine(q7mem_t *m, tvn_ctx_t *c) {
  return boss::hand_routine(m, c, S.slot);
}

// ---- Attacks --------------------------------------------------------------------------------

inline uint16_t difficulty(q7mem_t *m) { return rd16(m, DIFFICULTY_LEVEL); }

template <side S>
inline uint8_t request_bit(unsigned attack) {  // attack: 0 burst, 1 fan A, 2 fan B, 3 heavy shot
  return uint8_t(1u << (2 * attack + S.index));
}
template <side S>
inline bool requested(q7mem_t *m, tvn_ctx_t *c, unsigned attack) {
  return rd8(m, c->a[4] + ATTACK_REQUESTS) & request_bit<S>(attack);
}

// The attack is over: the body routine again, and its request bit cleared.
template <side S>
inline void finish(q7mem_t *m, tvn_ctx_t *c, unsigned attack) {
  wr32(m, field(S, c, PART_ROUTINE), S.body_routine);
  const uint32_t requests = c->a[4] + ATTACK_REQUESTS;
  wr8(m, requests, uint8_t(rd8(m, requests) & ~request_bit<S>(attack)));
}

// part_timer -= 1: whether it ran out.
inline bool run_down(q7mem_t *m, uint32_t timer) {
  const int16_t t = int16_t(rd16(m, timer) - 1);
  wr16(m, timer, uint16_t(t));
  return t < 0;
}

// One bullet from (x + dx, y + dy) of the shoulder, the bullet word D4 and
// the heading in D5's low byte, with the boss as its origin record.
template <side S>
inline int fire(q7mem_t *m, tvn_ctx_t *c, int32_t dx, int32_t dy, uint32_t bullet, uint8_t heading) {
  c->d[0] = uint32_t(position(m, c, S, 0) + (S.index ? -dx : dx));
  c->d[1] = uint32_t(position(m, c, S, 1) + dy);
  c->d[4] = bullet;
  b(c->d[5]) = heading;
  c->a[0] = c->a[4] + object::POS_X;
  return call(m, c, RETURN_UNREAD, firing::sKr_03C830<>);
}

// The burst's firing step (0x046944 / 0x046F2A): a bullet each time the
// timer runs out, from alternating muzzles with a random spread; it ends
// when the count is used up or the shoulder is wrecked.
template <side S, cover C>
inline int burst_step(q7mem_t *m, tvn_ctx_t *c) {
  if (run_down(m, field(S, c, TIMER))) {
    const uint32_t count = field(S, c, COUNT);
    const int16_t left = int16_t(rd16(m, count) - 1);
    wr16(m, count, uint16_t(left));
    const bool wrecked = rd8(m, field(S, c, WRECKED)) != 0;
    if (left >= 0) {
      const uint16_t d = difficulty(m);
      wr16(m, field(S, c, TIMER), uint16_t(8 - (int16_t(uint16_t(d + 2)) >> 2)));
      if (!wrecked) {
        const bool odd = rd8(m, count + 1) & 1;
        const uint8_t spread = uint8_t(4 * (int8_t(rd8(m, RNG_STATE)) >> 5));
        KR_TRY(fire<S>(m, c, odd ? 3072 : 3840, odd ? -14848 : -12544, 0,
                       uint8_t(S.burst_heading[odd ? 0 : 1] + spread)));
      }
    }
    if (left < 0 || wrecked) finish<S>(m, c, 0);
  }
  return body<S, C>(m, c);
}

// The burst's waiting routine (0x046920 / 0x046F06).
template <side S, cover C>
inline int burst_wait(q7mem_t *m, tvn_ctx_t *c) {
  if (!requested<S>(m, c, 0)) return body<S, C>(m, c);
  wr32(m, field(S, c, PART_ROUTINE), S.burst_step);
  wr16(m, field(S, c, COUNT), uint16_t((uint16_t(difficulty(m) + 2) >> 3) + 3));
  wr16(m, field(S, c, TIMER), 0);
  return burst_step<S, C>(m, c);
}

// The two fans: five bullets swept across 192 in steps of 20 (A) or 16
// (B), the right shoulder's the other way.
struct fan {
  unsigned attack;
  uint16_t reload_base;
  uint8_t step;
  uint32_t bullet;
};
inline constexpr fan FAN_A{1, 12, 20, 0x70000}, FAN_B{2, 8, 16, 0x70001};
inline constexpr int32_t FAN_DX = 512, FAN_DY = -4608;
inline constexpr uint8_t FAN_MIDDLE = 192;

template <fan F>
inline int16_t fan_reload(q7mem_t *m) {
  return int16_t(F.reload_base - (difficulty(m) >> 2));
}

// The fan's firing step (0x0469F2 / 0x046FD8, 0x046A82 / 0x04706A).
template <side S, cover C, fan F>
inline int fan_step(q7mem_t *m, tvn_ctx_t *c) {
  if (run_down(m, field(S, c, TIMER))) {
    const uint32_t count = field(S, c, COUNT);
    const int16_t left = int16_t(rd16(m, count) - 1);
    wr16(m, count, uint16_t(left));
    if (left >= 0) {
      wr16(m, field(S, c, TIMER), uint16_t(fan_reload<F>(m)));
      // The heading is worked out in D5 as a whole product: (count - 2)
      // times the step, then its low byte turned about 192.
      c->d[5] = uint32_t((left - 2) * (S.index ? -F.step : F.step));
      KR_TRY(fire<S>(m, c, FAN_DX, FAN_DY, F.bullet, uint8_t(c->d[5] + FAN_MIDDLE)));
    } else {
      finish<S>(m, c, F.attack);
    }
  }
  return body<S, C>(m, c);
}

// The fan's waiting routine (0x0469CA / 0x046FB0, 0x046A5A / 0x047042).
// DueAtStart: the copy lacks the start frame's own bullet, due when the
// reload is 0 or less.
template <side S, cover C, fan F, bool DueAtStart>
inline int fan_wait(q7mem_t *m, tvn_ctx_t *c) {
  if (!requested<S>(m, c, F.attack)) return body<S, C>(m, c);
  const int16_t reload = fan_reload<F>(m);
  if constexpr (!DueAtStart) {
    if (reload <= 0) return -1;
  }
  wr32(m, field(S, c, PART_ROUTINE), F.attack == 1 ? S.fan_a_step : S.fan_b_step);
  wr16(m, field(S, c, COUNT), 5);
  wr16(m, field(S, c, TIMER), uint16_t(reload));
  return fan_step<S, C, F>(m, c);
}

inline constexpr uint16_t RECOIL_FRAMES = 15;
inline constexpr int32_t HEAVY_DY = -0x4800;
inline constexpr uint16_t HEAVY_BASE = 66;

// The recoil (0x046B26 / 0x047110): the shoulder eases back by an eighth
// of its push a frame, and is set back when the timer runs out.
template <side S, cover C>
inline int recoil(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t offset = c->a[4] + S.offset_field;
  if (run_down(m, field(S, c, TIMER))) {
    finish<S>(m, c, 3);
    wr32(m, offset, REST_OFFSET);
  } else {
    const int32_t o = int32_t(rd32(m, offset));
    wr32(m, offset, uint32_t(o - ((o - int32_t(REST_OFFSET)) >> 3)));
  }
  return body<S, C>(m, c);
}

// The heavy shot (0x046AE4 / 0x0470CE), waiting and firing. The shot
// itself is the interpreter's: with a player in play an intact shoulder
// gives up. With none the attack ends at once; a wrecked shoulder fires
// nothing but holds the recoil.
template <side S, cover C>
inline int heavy_shot(q7mem_t *m, tvn_ctx_t *c) {
  if (!requested<S>(m, c, 3)) return body<S, C>(m, c);
  wr32(m, field(S, c, PART_ROUTINE), S.recoil);
  wr16(m, field(S, c, TIMER), RECOIL_FRAMES);
  if (rd8(m, field(S, c, WRECKED)) == 0) {
    c->d[0] = uint32_t(position(m, c, S, 0));
    c->d[1] = uint32_t(position(m, c, S, 1) + HEAVY_DY);
    c->d[4] = uint16_t((difficulty(m) + HEAVY_BASE) << 8);
    if ((rd8(m, PLAYERS_IN_PLAY) & 3) != 0) return -1;
    finish<S>(m, c, 3);
    wr32(m, c->a[4] + S.offset_field, REST_OFFSET);
    return body<S, C>(m, c);
  }
  return recoil<S, C>(m, c);
}

// ---- The left shoulder's end and fall -------------------------------------------------------

// 0x046DD2: the fall, the velocity decaying, until the shoulder is gone.
template <cover C>
inline int fall(q7mem_t *m, tvn_ctx_t *c) {
  if (run_down(m, field(LEFT, c, TIMER))) {
    wr16(m, field(LEFT, c, PART_STATUS), GONE);
    return rts(c);
  }
  decay(m, c, LEFT);
  move(m, c, LEFT);
  return body<LEFT, C>(m, c, entry::hits);
}

// 0x046DBC: the end after the destruction, then the fall.
template <cover C>
inline int end(q7mem_t *m, tvn_ctx_t *c) {
  if (!run_down(m, field(LEFT, c, TIMER))) return body<LEFT, C>(m, c);
  wr32(m, field(LEFT, c, PART_ROUTINE), LEFT_FALL);
  wr16(m, field(LEFT, c, TIMER), FALL_FRAMES);
  return fall<C>(m, c);
}

// ---- The right shoulder's release in the second phase --------------------------------------

// 0x04745C: the fly-off, the heading turning to 192 and the velocity easing
// toward speed 384 along it, until the shoulder is above the screen.
template <cover C>
inline int fly_off(q7mem_t *m, tvn_ctx_t *c) {
  if (int16_t(rd16(m, field(RIGHT, c, SCREEN_Y))) < GONE_ABOVE) {
    wr16(m, field(RIGHT, c, PART_STATUS), GONE);
    return rts(c);
  }
  KR_TRY(turn::field_toward(m, c, RIGHT.slot + TIMER, FLY_OFF_TARGET, FLY_OFF_TURN_STEP, RETURN_UNREAD));
  b(c->d[0]) = uint8_t(c->d[0] >> 8);
  w(c->d[1]) = uint16_t(FLY_OFF_SPEED);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_04B638));
  for (unsigned axis = 0; axis < 2; axis++) {
    const uint32_t v = field(RIGHT, c, VELOCITY + 4 * axis);
    c->d[axis] = uint32_t(int32_t(c->d[axis] - rd32(m, v)) >> 4);
    wr32(m, v, rd32(m, v) + c->d[axis]);
  }
  move(m, c, RIGHT);
  return body<RIGHT, C>(m, c, entry::hits);
}

// 0x047446: the glide, the velocity decaying; then the fly-off.
template <cover C>
inline int glide(q7mem_t *m, tvn_ctx_t *c) {
  if (run_down(m, field(RIGHT, c, TIMER))) {
    wr32(m, field(RIGHT, c, PART_ROUTINE), RIGHT_FLY_OFF);
    wr16(m, field(RIGHT, c, TIMER), FLY_OFF_HEADING);
    return fly_off<C>(m, c);
  }
  decay(m, c, RIGHT);
  move(m, c, RIGHT);
  return body<RIGHT, C>(m, c, entry::hits);
}

// 0x047422: let go with the boss's velocity and a push outward; then the glide.
template <cover C>
inline int release(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr8(m, rec + RIGHT.released, 0xFF);
  for (unsigned axis = 0; axis < 3; axis++) {
    const uint32_t v = rd32(m, rec + object::VEL_X + 4 * axis) + (axis == 0 ? uint32_t(RELEASE_PUSH) : 0);
    wr32(m, field(RIGHT, c, VELOCITY + 4 * axis), v);
  }
  wr32(m, field(RIGHT, c, PART_ROUTINE), RIGHT_GLIDE);
  wr16(m, field(RIGHT, c, TIMER), GLIDE_FRAMES);
  return glide<C>(m, c);
}

}  // namespace kr::shoulders
