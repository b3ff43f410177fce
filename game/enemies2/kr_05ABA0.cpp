// The flyer closing on the players' plane.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05ABA0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::closing(board, ctx); }
