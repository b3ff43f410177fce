// Fires the player's shot from the ship at the strength of its shot level;
// a shot taken starts the muzzle flash.
#include "game/objects/kr_player_record.h"
#include "game/objects/kr_player_shots.h"
#include "native/kr_routines.h"

int Kr_026BD6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t rec = ctx->a[4];
  ctx->d[0] = rd32(board, rec + player::POS_X);
  ctx->d[1] = rd32(board, rec + player::POS_Y);
  const uint8_t level = rd8(board, rec + player::SHOT_LEVEL);
  ctx->d[2] = level < shots::STRONGEST ? level : shots::STRONGEST;
  w(ctx->d[3]) = rd16(board, rec + player::NUMBER);
  KR_TRY(shots::fire(board, ctx));
  if (ctx->a[1]) wr16(board, rec + player::MUZZLE_FLASH, 0);
  return rts(ctx);
}
