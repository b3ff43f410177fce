// The rising enemy climbing out of the depth toward the players' plane; its
// arrival there is left to the interpreter.
#include "game/enemies2/kr_rising_enemy.h"

int Kr_09AE1E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::rising_enemy;
  const uint32_t rec = ctx->a[4];
  const uint32_t z = rd32(board, rec + POS_Z);
  int32_t vz = int32_t(uint32_t(-10240) - z) >> 6;
  if (vz < -2048) vz = -2048;
  wr32(board, rec + VEL_Z, uint32_t(vz));
  const uint32_t nz = z + uint32_t(vz);
  wr32(board, rec + POS_Z, nz);
  if (int32_t(nz) < 0) return -1;

  KR_TRY(call(board, ctx, 0x09AE48, Kr_09AF82));
  KR_TRY(laser_damage(board, ctx, 0x09AE4E));
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  frame_word(board, ctx, rec);
  ctx->a[0] = SPRITES;
  KR_TRY(call(board, ctx, 0x09AE8A, Kr_029BD8));
  zoomed_ground::keep_screen(board, ctx, rec);
  if (int16_t(ctx->d[1]) < TOP_LIMIT) return zoomed_ground::release_and_free(board, ctx, rec);
  w(ctx->d[2]) = 4;
  return Kr_03058A(board, ctx);
}
