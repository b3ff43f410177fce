// A layer's scroll from the camera: across and along at full precision.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_012B24(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::layer::sKr_012B24<kr::layer::zero_divisor::undivided>(board, ctx);
}
