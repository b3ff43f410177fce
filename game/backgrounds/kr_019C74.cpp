// The along-scroll layer of playfield 2; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_019C74(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0104);
  KR_TRY(set_up(board, ctx, 0x30000, 0xC000, 0x019CA0, 0x019C8C));
  KR_TRY(kr::call(board, ctx, 0x019C92, Kr_013048));
  set_active(board, ctx);
  set_routine(board, ctx, 0x019A9E);
  return Kr_019A9E(board, ctx);
}
