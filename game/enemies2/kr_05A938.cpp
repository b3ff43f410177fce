// The flyer's start: hit box, course and visibility box from its spawn bytes, then the glide in the same frame.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05A938(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::start(board, ctx); }
