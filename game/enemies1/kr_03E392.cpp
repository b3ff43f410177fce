// The gun flyer's start: its animation record, hit points and box, and
// either the rising start, whose first cruise runs at once, or the hidden
// start, which the interpreter runs.
#include <initializer_list>

#include "game/enemies1/kr_animation.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::gun_flyer;

constexpr uint32_t CAMERA_X = 0x405698;
constexpr uint32_t RISING_CRUISE = 0x03EB0C, RISING_CLIMB = 0x03EB2A;

// 0x03EB0C: the first cruise, until the timer runs out.
int rising_cruise(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const uint16_t timer = rd16(m, rec + TIMER);
  wr16(m, rec + TIMER, uint16_t(timer - 1));
  if (timer < 2) {
    wr32(m, rec + STATE_ROUTINE, RISING_CLIMB);
    wr32(m, rec + SPEED, rd32(m, rec + SPEED) + 64);
  }
  KR_TRY(kr::call(m, c, 0x3EB26, Kr_03EEBA));
  return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(m, c);
}

}  // namespace

int Kr_03E392(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  ctx->a[3] = rec + ANIM;
  ctx->d[0] = 4;
  ctx->d[1] = 6;
  kr::animation::sKr_047DEA(board, ctx, 0x3E3A0);
  // The flags' words: the lock, tile and box flags and the effect sprite off.
  for (uint32_t word : {LOCKED, UNDER_TILES, FREE_OUTSIDE, CLEARED_240, EFFECT_ON, CLEARED_108, CLEARED_104})
    wr16(board, rec + word, 0);
  const bool second_colours = rd8(board, rec + SPAWN_COLOURS) != 0;
  wr16(board, rec + SPRITE_ATTR, second_colours ? 58 : 46);
  const uint16_t difficulty = rd16(board, kr::DIFFICULTY_LEVEL);
  wr16(board, rec + HIT_POINTS, uint16_t((int16_t(difficulty) >> 1) + 8));
  wr32(board, rec + HIT_HALF_W, 6144);
  wr32(board, rec + HIT_HALF_H, 4096);
  wr16(board, rec + HIT_FLASH, 0xFFFF);
  wr32(board, rec + LOCK_MASKS, 0);
  wr16(board, rec + GUN_FRAME, 0);
  wr8(board, rec + FIRE_CLOCK, 0xFF);
  wr8(board, rec + FIRE_COUNT, 0);
  // The hidden start is the interpreter's.
  if (rd8(board, rec + SPAWN_RISING) == 0) return -1;

  wr32(board, rec + VEL_Z, 0);
  wr32(board, rec + POS_Z, 0x30000);
  wr16(board, rec + TIMER, 10);
  wr16(board, rec + CLEARED_134, 0);
  const uint32_t speed = 512 + 2u * difficulty;
  wr32(board, rec + SPEED, speed);
  wr32(board, rec + START_SPEED, speed);
  wr16(board, rec + PHASE, 0);
  wr16(board, rec + SIDE, 0);
  if (int32_t(rd32(board, rec + POS_X) - rd32(board, CAMERA_X)) < 0) wr8(board, rec + SIDE, SET);
  for (uint32_t angle : {HEADING, GUN_ANGLE, COURSE}) wr16(board, rec + angle, 0x4000);
  wr32(board, rec + VEL_Y, 1024);
  wr32(board, rec + VEL_X, 0);
  wr16(board, rec + CLEARED_132, 0);
  wr32(board, rec + STATE_ROUTINE, RISING_CRUISE);
  return rising_cruise(board, ctx);
}
