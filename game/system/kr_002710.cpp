// Clears playfield 3, shows its line-RAM column and clears its second one.
#include "game/system/kr_video_init.h"

int Kr_002710(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::video::clear_and_fill(board, ctx, 0x616000, 0x002720, {{0x62A600, 0x3F, 0x00272E}, {0x624600, 0}});
}
