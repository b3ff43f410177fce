// The aimed shot's first frame: where its flash sits relative to the
// shooter and its starting depth are kept, then it approaches.
#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

int Kr_048C6E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shots;
  using namespace kr::shots::aimed;
  namespace object = kr::object;
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + object::STATE_ROUTINE, APPROACH);
  wr16(board, rec + object::HIT_FLASH, 0);
  const uint32_t origin = rd32(board, rec + ORIGIN);
  const int32_t x = int32_t(rd32(board, rec + object::POS_X) - rd32(board, CAMERA_X)) >> 8;
  const int32_t y = int32_t(rd32(board, rec + object::POS_Y)) >> 8;
  wr16(board, rec + FLASH_X, uint16_t(x - rd16(board, origin)));
  wr16(board, rec + FLASH_Y, uint16_t(y - rd16(board, origin + 2)));
  wr32(board, rec + FIRST_Z, rd32(board, rec + object::POS_Z));
  wr16(board, rec + ANIMATION, 0);
  return aimed_approach(board, ctx, true);
}
