// A near layer on playfield 3 scrolled with sub-pixel truncation; its first
// frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_019106(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0102);
  KR_TRY(kr::call(board, ctx, 0x01910C, Kr_01306C));
  KR_TRY(set_up(board, ctx, 0x10000, 0x8000, 0x019148, 0x019124));
  set_active(board, ctx);
  set_routine(board, ctx, 0x01912E);
  return Kr_01912E(board, ctx);
}
