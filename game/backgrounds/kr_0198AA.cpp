// The along-scroll layer of playfield 3, with its stage task; its first
// frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_0198AA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0203);
  KR_TRY(task::start_from_top(board, ctx, STAGE_TASK, 0x0198F6, 0x0198BA));
  KR_TRY(set_up(board, ctx, 0x8000, 0x5556, 0x0198E8, 0x0198D4));
  KR_TRY(call(board, ctx, 0x0198DA, Kr_01306C));
  set_active(board, ctx);
  set_routine(board, ctx, 0x0196AC);
  return Kr_0196AC(board, ctx);
}
