// The homing flyer's state: the drift into the next run.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A8AE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::drift(board, ctx); }
