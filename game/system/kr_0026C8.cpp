// Clears playfield 1 and shows its line-RAM column.
#include "game/system/kr_video_init.h"

int Kr_0026C8(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::video::clear_and_fill(board, ctx, 0x612000, 0x0026D8, {{0x62A200, 0x3F}});
}
