// A frame of the layer streamed to the end of its stage layout.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014056(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::layer::frame_014056<kr::layer::zero_divisor::undivided>(board, ctx);
}
