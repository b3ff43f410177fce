// The homing flyer's state: the charge flash, then the shot.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A7E4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::charge(board, ctx); }
