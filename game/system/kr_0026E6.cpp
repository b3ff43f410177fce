// Clears playfield 2, shows its line-RAM column and clears its second one.
#include "game/system/kr_video_init.h"

int Kr_0026E6(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::video::clear_and_fill(board, ctx, 0x614000, 0x0026F6, {{0x62A400, 0x3F, 0x002704}, {0x624400, 0}});
}
