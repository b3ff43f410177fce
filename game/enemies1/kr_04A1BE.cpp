// The path flyer's state: waiting for the lift-off line.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A1BE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::wait<false>(board, ctx); }
