// The along-scroll layer of playfield 0; its first frame at once.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_019BA6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer;
  set_parallax(board, ctx, 0x0205);
  KR_TRY(set_up(board, ctx, 0x18000, 0x999A, 0x019BD2, 0x019BBE));
  KR_TRY(kr::call(board, ctx, 0x019BC4, Kr_013000));
  set_active(board, ctx);
  set_routine(board, ctx, 0x01995C);
  return Kr_01995C(board, ctx);
}
