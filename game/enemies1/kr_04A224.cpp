// The path flyer's state: the steep climb out of the ground layer.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A224(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::steep_climb<false>(board, ctx); }
