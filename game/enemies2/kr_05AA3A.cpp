// The flyer's pull-up through a quarter turn of pitch.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05AA3A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::pull_up(board, ctx); }
