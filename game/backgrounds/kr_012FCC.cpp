// The scroll offsets of a playfield's zoom.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_012FCC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::sKr_012FCC(board, ctx); }
