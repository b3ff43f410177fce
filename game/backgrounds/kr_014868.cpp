// A frame of the line-table layer before the fade.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014868(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::layer::frame_014868<kr::layer::zero_divisor::undivided>(board, ctx);
}
