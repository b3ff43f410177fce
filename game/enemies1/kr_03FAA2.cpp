// The homing enemy's start: its box, hit points and first velocity along
// the spawner's heading, the nearer player as its target, the counters,
// then its first flight frame.
#include "game/enemies1/kr_homing.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_nearer_player.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

using namespace kr::homing;

int Kr_03FAA2(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  wr16(board, rec + SPRITE_ATTR, rd8(board, rec + ITEM) ? 56 : 24);
  wr32(board, rec + HIT_HALF_W, 4096);
  wr32(board, rec + HIT_HALF_H, 4096);
  wr16(board, rec + HIT_POINTS, 8);
  const uint8_t h = rd8(board, rec + FIRST_HEADING);
  wr16(board, rec + HEADING, uint16_t(h << 8));
  wr32(board, rec + VEL_X, uint32_t(kr::angles::cosine(board, h) >> 3));
  wr32(board, rec + VEL_Y, uint32_t(kr::angles::sine(board, h) >> 3));
  wr32(board, rec + VEL_Z, 0);

  KR_TRY(kr::target::sKr_03A8EA(board, ctx, kr::RETURN_UNREAD));
  const uint32_t target = ctx->a[1];
  wr32(board, rec + TARGET, target);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, target + POS_X);
  ctx->d[3] = rd32(board, target + POS_Y);
  KR_TRY(kr::call(board, ctx, kr::RETURN_UNREAD, Kr_00AFA4));
  wr8(board, rec + AIM, uint8_t(ctx->d[0]));
  wr16(board, rec + RANGE, 0x7FFF);
  wr16(board, rec + EFFECT_STEP, 0xFFFF);
  const uint16_t word2 = rd16(board, rec + 2);
  wr8(board, rec + AIM_PHASE, uint8_t(word2));
  wr16(board, rec + TURN_BUDGET, 100);

  // 20..83 frames, from the random state's high word turned by word +2.
  const uint16_t r = rd16(board, kr::RNG_STATE);
  const unsigned n = word2 & 15;
  const uint16_t turned = uint16_t(n ? (r >> n | r << (16 - n)) : r);
  wr16(board, rec + FIRE_DELAY, uint16_t((turned & 63) + 20));
  wr8(board, rec + HOLD, 20);
  wr32(board, rec + STATE_ROUTINE, FLIGHT);
  return Kr_03FB78(board, ctx);
}
