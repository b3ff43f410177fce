// Turns every layer enable bit off.
#include "game/system/kr_video_init.h"

int Kr_0028AE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::video::all_layers(board, ctx, false); }
