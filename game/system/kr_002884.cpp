// Turns the enable bit of 0x4000DE off.
#include "game/system/kr_video_init.h"

int Kr_002884(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::video::set_bits(board, 0x4000DE, kr::video::LAYER_ENABLE_DE, false);
  return kr::rts(ctx);
}
