// The enemies' larger shots in the projectile pool: the aimed shot that
// flies out of the depth toward the player plane, then on at full speed, and
// the box shot. Each moves, meets the players, is drawn, shows a flash at
// its shooter for its first frames, and is removed once it leaves the window
// or enemy shots are cancelled.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_vectors.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::shots {

inline constexpr uint32_t CAMERA_X = 0x405698;
inline constexpr uint16_t SHOT_COLOUR = 12;
inline constexpr uint16_t FLASH_FRAMES = 7;

// spawn_param: a non-zero first byte picks the animated sprite sets, the
// second byte the set.
inline constexpr uint32_t ANIMATED = object::SPAWN_PARAM, SPRITE_SET = object::SPAWN_PARAM + 1;

// The aimed shot.
namespace aimed {
inline constexpr uint16_t TYPE = 2;
inline constexpr uint32_t APPROACH_LEFT = 96;  // frames, word
inline constexpr uint32_t HEADING = 98;        // 256 per turn, byte
inline constexpr uint32_t FULL_SPEED = 100, SPEED = 102, SPEED_STEP = 104;
inline constexpr uint32_t ORIGIN = 112;                 // the shooter's screen x and y words
inline constexpr uint32_t FLASH_X = 116, FLASH_Y = 118;  // from the origin, screen units
inline constexpr uint32_t FIRST_Z = 120;
inline constexpr uint32_t ANIMATION = 124;

inline constexpr uint32_t APPROACH = 0x048CAA, STEADY = 0x048D78;
inline constexpr uint32_t SPEEDS = 0x48AAA;  // by 16 x speed row + difficulty
inline constexpr uint32_t SPRITES = 0x48E5C, ANIMATED_SPRITES = 0x48E6C, SCRIPTS = 0x48E70;
inline constexpr uint32_t FLASH_SPRITES = 0x48F32, ANIMATED_FLASH_SPRITES = 0x48F42;
inline constexpr uint32_t FLASH_FRAME_WORDS = 0x48F92;
inline constexpr uint32_t FLASH_DEPTH = 0x000078;  // a long in ROM
}  // namespace aimed

// The box shot.
namespace box {
inline constexpr uint16_t TYPE = 3;
inline constexpr uint32_t DIRECTION = object::HEADING;  // 0..15
inline constexpr uint32_t STEP = 96, STEP_TIMER = 98, FRAME = 100;
inline constexpr uint32_t ORIGIN = 104;  // the shooter's world x and y longs
inline constexpr uint32_t FROM_ORIGIN_X = 112, FROM_ORIGIN_Y = 116;

inline constexpr uint32_t FLYING = 0x049B32;
inline constexpr uint32_t SPEEDS = 0x49AA0;  // by difficulty
inline constexpr uint32_t STEP_COUNT = 0x49C08, STEPS = 0x49C0A;  // {time, frame} words
inline constexpr uint32_t SPRITE = 0xC062C, FLASH_SPRITE = 0xC0598, FLASH_FRAME_WORDS = 0x49C22;
inline constexpr uint32_t HALF_SIZE = 3072;
}  // namespace box

// The shots test the cancel word's high byte.
inline bool cancelled(q7mem_t *m) { return rd8(m, ENEMY_SHOT_CANCEL) != 0; }

// Removed once the emitter's screen position D0.w/D1.w leaves the window
// around the screen centre; a refused request (0x7FF) is outside too.
inline bool outside_window(const tvn_ctx_t *c) {
  return uint16_t(c->d[1] + 176) > 352 || uint16_t(c->d[0] + 144) > 288;
}

inline void remove(q7mem_t *m, uint32_t rec) { wr16(m, rec + object::TYPE, 0); }

// x += vel_x, y += vel_y, the new position left in D0/D1.
inline void move(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  using namespace object;
  c->d[0] = rd32(m, rec + POS_X) + rd32(m, rec + VEL_X);
  wr32(m, rec + POS_X, c->d[0]);
  c->d[1] = rd32(m, rec + POS_Y) + rd32(m, rec + VEL_Y);
  wr32(m, rec + POS_Y, c->d[1]);
}

// The velocity along the shot's heading at speed, then the move.
inline void fly(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint16_t speed) {
  b(c->d[0]) = rd8(m, rec + aimed::HEADING);
  w(c->d[1]) = speed;
  vectors::sKr_04B638(m, c);
  wr32(m, rec + object::VEL_X, c->d[0]);
  wr32(m, rec + object::VEL_Y, c->d[1]);
  move(m, c, rec);
}

// The aimed shot's sprite: the animated sets play a script that a byte with
// bit 7 set restarts; the others show one of 32 directions, and while
// approaching blink into a second row of frames.
inline void aimed_sprite(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, bool approaching) {
  using namespace aimed;
  const uint8_t set = rd8(m, rec + SPRITE_SET);
  c->d[3] = SHOT_COLOUR;
  if (rd8(m, rec + ANIMATED) != 0) {
    c->a[0] = rd32(m, ANIMATED_SPRITES + 8u * set);
    const uint32_t script = rd32(m, SCRIPTS + 8u * set);
    const uint16_t n = uint16_t(rd16(m, rec + ANIMATION) + 1);
    wr16(m, rec + ANIMATION, n);
    uint8_t frame = rd8(m, script + sx16(n));
    if (frame & 0x80) {
      frame = rd8(m, script);
      wr16(m, rec + ANIMATION, 0);
    }
    w(c->d[5]) = frame;
    return;
  }
  c->a[0] = rd32(m, SPRITES + 4u * set);
  uint16_t frame = uint8_t(rd8(m, rec + HEADING) + 4) >> 3;
  if (approaching && (rd8(m, rec + APPROACH_LEFT + 1) & 3) == 1) frame += 32;
  w(c->d[5]) = frame;
}

// The end of a shot's frame, with D0.w/D1.w from its emitter: during its
// first frames the flash at the shooter, drawn by draw_flash(frame), keeps
// it; afterwards it goes once it leaves the window.
template <typename DrawFlash>
inline int flash_or_window(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, DrawFlash draw_flash) {
  const uint16_t n = rd16(m, rec + object::HIT_FLASH);
  if (int16_t(n) < int16_t(FLASH_FRAMES)) {
    KR_TRY(draw_flash(n));
    wr16(m, rec + object::HIT_FLASH, uint16_t(n + 1));
    return rts(c);
  }
  if (outside_window(c)) remove(m, rec);
  return rts(c);
}

// Every aimed-shot state ends here: its flash is drawn in depth.
inline int aimed_end(q7mem_t *m, tvn_ctx_t *c) {
  using namespace aimed;
  const uint32_t rec = c->a[4];
  if (cancelled(m)) {
    remove(m, rec);
    return rts(c);
  }
  return flash_or_window(m, c, rec, [&](uint16_t n) {
    const uint8_t set = rd8(m, rec + SPRITE_SET);
    const uint32_t origin = rd32(m, rec + ORIGIN);
    c->a[0] = rd32(m, (rd8(m, rec + ANIMATED) ? ANIMATED_FLASH_SPRITES : FLASH_SPRITES) + 4u * set);
    c->d[0] = (sx16(uint16_t(rd16(m, rec + FLASH_X) + rd16(m, origin))) << 8) + rd32(m, CAMERA_X);
    c->d[1] = sx16(uint16_t(rd16(m, rec + FLASH_Y) + rd16(m, origin + 2))) << 8;
    c->d[2] = rd32(m, FLASH_DEPTH);
    c->d[3] = SHOT_COLOUR;
    w(c->d[5]) = rd16(m, FLASH_FRAME_WORDS + 2u * n);
    return call(m, c, RETURN_UNREAD, Kr_0295A8);
  });
}

// On the player plane: the point test against the players, the flat sprite.
inline int aimed_on_plane(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0258D8));
  aimed_sprite(m, c, rec, false);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02D784));
  return aimed_end(m, c);
}

// The approach: each frame the shot comes nearer and speeds up, drawn in
// depth; when its frames run out it arrives on the player plane at full
// speed. The first frame neither moves it in depth nor speeds it up.
inline int aimed_approach(q7mem_t *m, tvn_ctx_t *c, bool first) {
  using namespace aimed;
  const uint32_t rec = c->a[4];
  const uint16_t left = uint16_t(rd16(m, rec + APPROACH_LEFT) - 1);
  wr16(m, rec + APPROACH_LEFT, left);
  if (int16_t(left) < 0) {
    wr32(m, rec + object::STATE_ROUTINE, STEADY);
    wr32(m, rec + object::POS_Z, 0);
    fly(m, c, rec, rd16(m, rec + FULL_SPEED));
    return aimed_on_plane(m, c, rec);
  }
  if (!first) {
    c->d[0] = rd32(m, rec + object::POS_Z) + rd32(m, rec + object::VEL_Z);
    if (int32_t(c->d[0]) < 0) {
      c->d[0] = 0;
      wr32(m, rec + object::VEL_Z, 0);
    }
    wr32(m, rec + object::POS_Z, c->d[0]);
    wr16(m, rec + SPEED, uint16_t(rd16(m, rec + SPEED) + rd16(m, rec + SPEED_STEP)));
  }
  fly(m, c, rec, rd16(m, rec + SPEED));
  c->d[2] = rd32(m, rec + object::POS_Z);
  aimed_sprite(m, c, rec, true);
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_0295A8));
  return aimed_end(m, c);
}

}  // namespace kr::shots
