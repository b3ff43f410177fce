// Turns the layer enable bit of 0x4000E6 off.
#include "game/system/kr_video_init.h"

int Kr_00286C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::video::set_bits(board, 0x4000E6, kr::video::LAYER_ENABLE, false);
  return kr::rts(ctx);
}
