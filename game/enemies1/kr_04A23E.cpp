// The path flyer's state: the climb to the players' plane.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A23E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::climb<false>(board, ctx); }
