// The path flyer's state: taxiing to the lift-off heading.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A126(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::taxi<false>(board, ctx); }
