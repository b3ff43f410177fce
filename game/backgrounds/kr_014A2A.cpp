// A frame of the drifting layer.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_014A2A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::frame_014A2A<false>(board, ctx); }
