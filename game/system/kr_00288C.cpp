// Turns every layer enable bit on.
#include "game/system/kr_video_init.h"

int Kr_00288C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::video::all_layers(board, ctx, true); }
