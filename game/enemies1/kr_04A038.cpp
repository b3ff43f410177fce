// The path flyer's state: rolling toward the marks of its path.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A038(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::approach<false>(board, ctx); }
