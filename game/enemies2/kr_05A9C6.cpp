// The flyer's glide along its spawn course, and the start of the pull-up once it is over.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05A9C6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::glide(board, ctx); }
