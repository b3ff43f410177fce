// The path flyer's state: lifting off.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A1F4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::lift_off<false>(board, ctx); }
