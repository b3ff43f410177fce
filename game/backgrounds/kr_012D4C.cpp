// A layer's scroll from the camera, truncated by its zoom, with the layer's
// sprite offsets.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_012D4C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::sKr_012D4C(board, ctx); }
