// A plain ground object of lock size 3.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09A78A(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::zoomed_ground::plain_frame<0x09A790, 0x09A7B4, -183, 3>(board, ctx);
}
