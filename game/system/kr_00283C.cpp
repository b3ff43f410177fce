// Turns the layer enable bit of 0x4000E6 on.
#include "game/system/kr_video_init.h"

int Kr_00283C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::video::set_bits(board, 0x4000E6, kr::video::LAYER_ENABLE, true);
  return kr::rts(ctx);
}
