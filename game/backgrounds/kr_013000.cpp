// Playfield 0's shadows and its record's scroll values back to rest.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_013000(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::reset_playfield<0>(board, ctx); }
