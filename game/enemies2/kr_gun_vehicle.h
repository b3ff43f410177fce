// The tracked ground vehicle with a twin-barrelled turret on the zoomed
// ground layer: a fixed gun, a waiting gun that starts its movement script
// when a laser locks on or the scroll brings it up, an approaching one that
// starts it once a player comes in front of it, or a scripted one from the
// start. While it moves its treads animate and brake it; its turret tracks
// the nearer player and, in firing mode, fires two-shot volleys.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_move_script.h"
#include "game/enemies2/kr_ground_vehicles.h"
#include "game/objects/kr_hit_flash.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::gun_vehicle {

using namespace object;
using namespace ground_vehicle;

inline constexpr uint32_t HULL_REVERSED = 98, TURRET_OFFSET_Y = 100;
inline constexpr uint32_t TREAD_FRAME = 112, TREAD_TIMER = 114;
inline constexpr uint32_t GUN_MODE = 128, FIRE_TIMER = 130, AIM_TIMER = 132;
inline constexpr uint32_t TARGET_DISTANCE = 134, TARGET_ANGLE = 136, TURRET_ANGLE = 138;
inline constexpr uint32_t TURRET_FRAME = 140, TURRET_FRAME_PREV = 142;
// Spawn bytes.
inline constexpr uint32_t ITEM = SPAWN_PARAM, ENTRY = SPAWN_PARAM + 1, LOOK = SPAWN_PARAM + 2,
                          SCRIPT_NUMBER = SPAWN_PARAM + 3;

inline constexpr uint16_t IDLE = 0, AIMS = 1, FIRES = 2;  // gun_mode

inline constexpr uint32_t FIRST_TREAD_FRAMES = 0x05C33E, ENTRIES = 0x05C34E, SCRIPTS = 0x05C36E;
inline constexpr uint32_t TREAD_INTERVALS = 0x05C942;
inline constexpr uint32_t AIMING_MOVE = 0x05C3CE, MOVING = 0x05C3FA, WAITING = 0x05C418,
                          APPROACHING = 0x05C43E, GUN = 0x05C6FC;
inline constexpr uint32_t TURRET_SPRITES = 0xC29EA, HULL_SPRITES = 0xC29B6, REVERSED_HULL_SPRITES = 0xC29D0;
inline constexpr uint16_t TURRET_TURN = 640, LOCK_COLUMN = 3;
inline constexpr uint16_t TREAD_FRAMES = 6;
inline constexpr uint32_t SHOT_KIND = 0x10001;
inline constexpr uint32_t KILL_SCORE = 0x200;  // packed decimal
inline constexpr uint16_t EXPLOSION_TYPE = 16;
inline constexpr uint8_t STAYS_ON_KILL = 7;  // entry kind whose wreck stays

// ---- Movement script --------------------------------------------------------

// The reader 0x04B736 with its return address ret: 0 after a command or a
// hold, 2 once the end word has freed the record (the caller's own return
// address is gone from the stack then), -1 on a word it does not know.
inline int sKr_4B736(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  script::read_result result;
  KR_TRY(script::read<script::commands::zero_only>(m, c, ret, &result));
  return result == script::read_result::ended ? 2 : 0;
}

inline int gun_body(q7mem_t *m, tvn_ctx_t *c);

// ---- Treads, 0x05C680 ---------------------------------------------------------

// The hull frame steps with the motion at a rate set by the speed, and two
// of the six frames brake the vehicle.
inline int treads(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t timer = uint16_t(rd16(m, rec + TREAD_TIMER) - 1);
  wr16(m, rec + TREAD_TIMER, timer);
  if (int16_t(timer) < 0) {
    const int32_t vy = int32_t(rd32(m, rec + VEL_Y));
    const bool forward = (vy < 0) != (rd8(m, rec + HULL_REVERSED) != 0);
    int16_t f = int16_t(rd16(m, rec + TREAD_FRAME));
    f = forward ? (f + 1 == TREAD_FRAMES ? 0 : f + 1) : (f - 1 < 0 ? TREAD_FRAMES - 1 : f - 1);
    wr16(m, rec + TREAD_FRAME, uint16_t(f));
    const uint32_t magnitude = vy < 0 ? 0u - uint32_t(vy) : uint32_t(vy);
    c->d[0] = uint16_t(magnitude) >> 6;
    if (c->d[0] > 7) c->d[0] = 7;
    c->a[0] = rd32(m, TREAD_INTERVALS + 4 * c->d[0]);
    w(c->d[0]) = uint16_t(f);
    wr16(m, rec + TREAD_TIMER, rd16(m, c->a[0] + 2u * uint16_t(f)));
  }
  const uint16_t f = rd16(m, rec + TREAD_FRAME);
  if (f == 2 || f == 5) {
    c->d[0] = uint32_t(int32_t(rd32(m, rec + VEL_X)) >> 1);
    c->d[1] = uint32_t(int32_t(rd32(m, rec + VEL_Y)) >> 1);
    wr32(m, rec + VEL_X, rd32(m, rec + VEL_X) - c->d[0]);
    wr32(m, rec + VEL_Y, rd32(m, rec + VEL_Y) - c->d[1]);
  }
  return gun_body(m, c);
}

// One step of the running command, then the treads.
inline int move_step(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  KR_TRY(call(m, c, ret, Kr_04B8B2));
  return treads(m, c);
}

// ---- Scripted move, 0x05C3DE ----------------------------------------------------

// The script read until a command runs; a hold leaves a standing gun. The
// aiming variant keeps gun_mode 1 and its own return addresses and moving
// state; from_reader: the moving state's loop, which reads again without
// setting gun_mode.
template <bool Aiming>
inline int scripted_move(q7mem_t *m, tvn_ctx_t *c, bool from_reader) {
  const uint32_t rec = c->a[4];
  constexpr uint16_t mode = Aiming ? AIMS : FIRES;
  for (;;) {
    if (!from_reader) wr16(m, rec + GUN_MODE, mode);
    const int r = sKr_4B736(m, c, Aiming ? 0x05C3BE : 0x05C3EA);
    if (r < 0) return -1;
    if (r == 2) return 0;
    if (rd16(m, rec + script::SCRIPT_OP) == script::HOLD) {
      wr32(m, rec + STATE_ROUTINE, GUN);
      wr16(m, rec + GUN_MODE, mode);
      return gun_body(m, c);
    }
    wr32(m, rec + STATE_ROUTINE, Aiming ? AIMING_MOVE : MOVING);
    if (rd16(m, rec + script::MOVE_ACTIVE) != 0) return move_step(m, c, Aiming ? 0x05C3DA : 0x05C406);
  }
}

// 0x05C3FA: the command runs on, or the script is read again.
inline int moving(q7mem_t *m, tvn_ctx_t *c) {
  if (rd16(m, c->a[4] + script::MOVE_ACTIVE) != 0) return move_step(m, c, 0x05C406);
  return scripted_move<false>(m, c, true);
}

// ---- Tail, 0x05C848 ---------------------------------------------------------------

// The explosion effect of type 16 at D0/D1/D2 with parameter D4.
inline void effect(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  w(c->d[3]) = EXPLOSION_TYPE;
  pools::sKr_03A606(m, c, ret);
}

inline int destroyed(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = KILL_SCORE;
  KR_TRY(call(m, c, 0x05C8F8, Kr_0308B8));
  KR_TRY(call(m, c, 0x05C8FC, Kr_027CAE));
  wr16(m, KILL_TALLY, uint16_t(rd16(m, KILL_TALLY) + 1));
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z) - 256;
  w(c->d[4]) = uint16_t((rd16(m, RNG_STATE + 2) & 1) + 1);
  effect(m, c, 0x05C920);
  if (rd8(m, rec + ENTRY) != STAYS_ON_KILL) {
    w(c->d[0]) = rd16(m, rec + LAYER_X);
    w(c->d[1]) = rd16(m, rec + LAYER_Y);
    c->d[4] = 4;
    effect(m, c, 0x05C938);
    wr16(m, rec + TYPE, 0);
  }
  return rts(c);
}

// Entered with the projected D0.w/D1.w: laser damage, the turret over the
// hull, and the lock-on test; off the bottom of the screen the locks are
// let go and the record freed.
inline int tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  wr16(m, rec + LAYER_X, uint16_t(c->d[0]));
  wr16(m, rec + LAYER_Y, uint16_t(c->d[1]));
  KR_TRY(call(m, c, 0x05C856, Kr_030798));
  if (const uint16_t damage = uint16_t(c->d[1])) {
    wr16(m, rec + SPAWN_WORD, damage);
    if (!hit_flash::survives(m, rec, damage)) return destroyed(m, c);
  }
  follow_ground(m, rec);
  w(c->d[3]) = hit_flash::colour(m, rec, rd16(m, rec + SPRITE_ATTR));
  const uint16_t lx = rd16(m, rec + LAYER_X), ly = rd16(m, rec + LAYER_Y);
  w(c->d[0]) = lx;
  w(c->d[1]) = uint16_t(ly + rd16(m, rec + TURRET_OFFSET_Y));
  c->d[5] = rd8(m, rec + TURRET_FRAME) >> 4;
  c->a[0] = TURRET_SPRITES;
  KR_TRY(call(m, c, 0x05C8AA, Kr_02A4D4));
  w(c->d[0]) = lx;
  w(c->d[1]) = ly;
  w(c->d[5]) = rd16(m, rec + TREAD_FRAME);
  c->a[0] = rd8(m, rec + HULL_REVERSED) != 0 ? REVERSED_HULL_SPRITES : HULL_SPRITES;
  KR_TRY(call(m, c, 0x05C8CC, Kr_02A4D4));
  wr16(m, rec + SCREEN_X, uint16_t(c->d[0]));
  wr16(m, rec + SCREEN_Y, uint16_t(c->d[1]));
  if (int16_t(rd16(m, rec + SCREEN_Y)) < LEAVES_BELOW) {
    c->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(m, c, 0x05C8DE, Kr_030884));
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  c->d[4] = 0;
  w(c->d[2]) = LOCK_COLUMN;
  return Kr_03058A(m, c);
}

// The vehicle's place on the layer, then the tail.
inline int project_and_tail(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + GROUND_Y);
  project(m, c, 0x05C848);
  return tail(m, c);
}

// ---- Gun body, 0x05C6FC -----------------------------------------------------------

// A countdown word that lets its step run when it is negative or runs out
// now; a negative one is not counted further.
inline bool ran_out(q7mem_t *m, uint32_t at) {
  const int16_t v = int16_t(rd16(m, at));
  if (v < 0) return true;
  wr16(m, at, uint16_t(v - 1));
  return v == 0;
}

// The display direction of 0x04B69A: the turret's shown sixteenth keeps the
// previous one while the angle lies within a band past it.
inline void display_direction(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint8_t a = uint8_t(c->d[0]), p = uint8_t(c->d[1]);
  const uint8_t r = uint8_t(a + 4) & 0xF0;
  bool keep = false;
  if (uint8_t(a + 4) & 8) {
    const int8_t diff = int8_t(uint8_t(r - p));
    const uint8_t dist = uint8_t(diff < 0 ? -diff : diff);
    b(c->d[2]) = dist;
    keep = dist <= 16;
  }
  if (keep) {
    b(c->d[0]) = p;
  } else {
    b(c->d[0]) = r;
    b(c->d[1]) = r;
  }
  rts(c);
}

// The shot of 0x048BF0 moved out to a barrel: row D6 along D5 and row |D7|
// to the side the sign of D7 gives.
inline int sKr_048B8A(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  const uint8_t dir = uint8_t(c->d[5]);
  const int16_t along = int16_t(c->d[6]), side = int16_t(c->d[7]);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_048BF0));
  if (c->d[0] != 0) {
    const uint32_t shot = c->a[1];
    b(c->d[0]) = uint8_t(along < 0 ? dir - 128 : dir);
    c->d[1] = uint16_t(along < 0 ? -along : along);
    direction_offset(m, c, RETURN_UNREAD);
    uint32_t x = c->d[0], y = c->d[1];
    b(c->d[0]) = uint8_t(side < 0 ? dir - 64 : dir + 64);
    c->d[1] = uint16_t(side < 0 ? -side : side);
    direction_offset(m, c, RETURN_UNREAD);
    x += c->d[0];
    y += c->d[1];
    wr32(m, shot + POS_X, rd32(m, shot + POS_X) + x);
    wr32(m, shot + POS_Y, rd32(m, shot + POS_Y) + y);
  }
  return rts(c);
}

inline int fire(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  if (!ran_out(m, rec + FIRE_TIMER)) return 0;
  if (rd8(m, rec + LOCK_MASKS) != 0 || rd8(m, rec + LOCK_MASKS + 2) != 0) return 0;
  b(c->d[0]) = uint8_t(rd8(m, rec + TARGET_ANGLE) - rd8(m, rec + TURRET_ANGLE) + 16);
  if (uint8_t(c->d[0]) > 32) return 0;
  w(c->d[0]) = uint16_t(rd16(m, rec + SCREEN_Y) + 48);
  if (uint16_t(c->d[0]) > 200) return 0;
  const uint16_t d = difficulty(m);
  bool reload = rd16(m, rec + TARGET_DISTANCE) <= 96;
  if (!reload) {
    w(c->d[0]) = uint16_t(rd16(m, rec + SCREEN_X) + 114);
    reload = uint16_t(c->d[0]) > 228;
  }
  if (reload) {
    wr16(m, rec + FIRE_TIMER, uint16_t(24 - d / 2));
    return 0;
  }
  const struct {
    int8_t turn;
    int32_t side;
    uint32_t ret;
  } barrels[] = {{2, 4, 0x05C7DE}, {-2, -4, 0x05C806}};
  for (const auto &k : barrels) {
    w(c->d[0]) = rd16(m, rec + SCREEN_X);
    w(c->d[1]) = uint16_t(rd16(m, rec + SCREEN_Y) + rd16(m, rec + TURRET_OFFSET_Y));
    c->d[2] = rd32(m, rec + POS_Z);
    c->d[4] = SHOT_KIND;
    c->a[0] = rec + SCREEN_X;
    b(c->d[5]) = uint8_t(rd8(m, rec + TURRET_FRAME) + k.turn);
    c->d[6] = 16;
    c->d[7] = uint32_t(k.side);
    KR_TRY(sKr_048B8A(m, c, k.ret));
  }
  w(c->d[0]) = uint16_t(47 - d / 2);
  wr16(m, rec + FIRE_TIMER, uint16_t(c->d[0]));
  w(c->d[0]) = uint16_t(16 - (d + 1) / 2);
  wr16(m, rec + AIM_TIMER, uint16_t(c->d[0]));
  return 0;
}

// The turret aims at the nearer player and, in firing mode, fires; then the
// projection and the tail.
inline int gun_body(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t mode = rd16(m, rec + GUN_MODE);
  if (mode != IDLE && ran_out(m, rec + AIM_TIMER)) {
    w(c->d[0]) = rd16(m, rec + SCREEN_X);
    w(c->d[1]) = rd16(m, rec + SCREEN_Y);
    KR_TRY(call(m, c, 0x05C71E, Kr_04B4F6));
    wr8(m, rec + TARGET_ANGLE, uint8_t(c->d[0]));
    wr16(m, rec + TARGET_DISTANCE, uint16_t(c->d[1]));
    w(c->d[0]) = rd16(m, rec + TURRET_ANGLE);
    w(c->d[1]) = TURRET_TURN;
    b(c->d[2]) = rd8(m, rec + TARGET_ANGLE);
    KR_TRY(call(m, c, 0x05C738, Kr_03A982));
    wr16(m, rec + TURRET_ANGLE, uint16_t(c->d[0]));
    b(c->d[0]) = uint8_t(c->d[0] >> 8);
    b(c->d[1]) = rd8(m, rec + TURRET_FRAME_PREV);
    display_direction(m, c, 0x05C74A);
    wr8(m, rec + TURRET_FRAME, uint8_t(c->d[0]));
    wr8(m, rec + TURRET_FRAME_PREV, uint8_t(c->d[1]));
    if (mode != AIMS) KR_TRY(fire(m, c));
  }
  return project_and_tail(m, c);
}

// ---- The other states ---------------------------------------------------------------

// 0x05C418: drawn in place until a laser 0-3 locks on or the scroll brings
// it up to screen y 88; then its script starts.
inline int waiting(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = rd32(m, rec + LOCK_MASKS) & 0x0F000F00;
  if (c->d[0] == 0 && int16_t(rd16(m, rec + SCREEN_Y)) > 88) return project_and_tail(m, c);
  return scripted_move<false>(m, c, false);
}

// 0x05C43E: a firing gun until a player comes within the window in front of
// it; then its script starts.
inline int approaching(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  w(c->d[0]) = rd16(m, rec + SCREEN_X);
  w(c->d[1]) = rd16(m, rec + SCREEN_Y);
  KR_TRY(call(m, c, 0x05C44A, Kr_04B4F6));
  const uint32_t player = c->a[1];
  w(c->d[0]) = uint16_t(rd16(m, rec + SCREEN_X) - rd16(m, player + SCREEN_X) + 56);
  w(c->d[1]) = rd16(m, rec + SCREEN_Y);
  if (uint16_t(c->d[0]) > 112) return gun_body(m, c);
  w(c->d[1]) = uint16_t(rd16(m, rec + SCREEN_Y) - 40 - rd16(m, player + SCREEN_Y));
  if (uint16_t(c->d[1]) <= 104) return scripted_move<false>(m, c, false);
  return gun_body(m, c);
}

// 0x05C296: the set-up, then the first frame of the entry kind.
inline int init(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  set_up(m, rec);
  w(c->d[0]) = rd16(m, RNG_STATE) & 7;
  wr16(m, rec + TREAD_FRAME, rd16(m, FIRST_TREAD_FRAMES + 2u * uint16_t(c->d[0])));
  wr16(m, rec + TREAD_TIMER, 0);
  const uint8_t look = rd8(m, rec + LOOK);
  c->d[2] = 0xFFFFFFFE;
  if (look & 0xF0) {
    wr8(m, rec + HULL_REVERSED, 0xFF);
    w(c->d[2]) = 2;
    wr16(m, rec + TURRET_OFFSET_Y, 2);
  } else {
    wr8(m, rec + HULL_REVERSED, 0);
    wr16(m, rec + TURRET_OFFSET_Y, uint16_t(-2));
  }
  b(c->d[0]) = look & 0xF0;
  w(c->d[1]) = uint16_t(look << 12);
  for (const uint32_t f : {TARGET_ANGLE, TURRET_ANGLE, TURRET_FRAME, TURRET_FRAME_PREV})
    wr16(m, rec + f, uint16_t(c->d[1]));
  wr16(m, rec + GUN_MODE, IDLE);
  wr16(m, rec + FIRE_TIMER, 0);
  wr16(m, rec + AIM_TIMER, 0);
  const uint8_t script_number = rd8(m, rec + SCRIPT_NUMBER);
  wr32(m, rec + script::SCRIPT_POINTER, rd32(m, SCRIPTS + 4u * script_number));
  wr16(m, rec + script::SPEED_BASE, 0);
  const uint8_t entry = rd8(m, rec + ENTRY);
  b(c->d[0]) = entry;
  c->a[0] = rd32(m, ENTRIES + 4u * entry);
  wr32(m, rec + STATE_ROUTINE, c->a[0]);
  switch (entry) {
    case 0:
    case 1:
      wr32(m, rec + STATE_ROUTINE, GUN);
      wr16(m, rec + GUN_MODE, entry == 0 ? AIMS : FIRES);
      return gun_body(m, c);
    case 2:
      return scripted_move<true>(m, c, false);
    case 3:
      return scripted_move<false>(m, c, false);
    case 4:
      wr32(m, rec + STATE_ROUTINE, WAITING);
      wr16(m, rec + GUN_MODE, AIMS);
      return waiting(m, c);
    case 5:
      wr32(m, rec + STATE_ROUTINE, APPROACHING);
      wr16(m, rec + GUN_MODE, FIRES);
      return approaching(m, c);
    default:
      return -1;
  }
}

}  // namespace kr::gun_vehicle
