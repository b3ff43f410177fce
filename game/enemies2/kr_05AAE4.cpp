// The flyer's turn back along its course.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05AAE4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::turn(board, ctx); }
