// A frame of the layer that eases off at high camera speed.
#include "game/backgrounds/kr_layer_programs.h"

int Kr_018DF4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::frame_018DF4<false>(board, ctx); }
