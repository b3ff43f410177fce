// The layer streamed to the end of its stage layout; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014038(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0103);
  KR_TRY(set_up(board, ctx, 0x20000, 0xAAAB, 0x014070, 0x014050));
  set_routine(board, ctx, 0x014056);
  return Kr_014056(board, ctx);
}
