// A plain ground object of lock size 4, kept on screen a little longer.
#include "game/enemies2/kr_zoomed_ground.h"

int Kr_09A820(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::zoomed_ground::plain_frame<0x09A826, 0x09A848, -215, 4>(board, ctx);
}
