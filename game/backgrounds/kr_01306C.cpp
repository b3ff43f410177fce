// Playfield 3's shadows and its record's scroll values back to rest.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_01306C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::reset_playfield<3>(board, ctx); }
