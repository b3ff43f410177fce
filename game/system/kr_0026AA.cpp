// Clears playfield 0 and shows its line-RAM column.
#include "game/system/kr_video_init.h"

int Kr_0026AA(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::video::clear_and_fill(board, ctx, 0x610000, 0x0026BA, {{0x62A000, 0x3F}});
}
