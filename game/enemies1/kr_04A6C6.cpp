// The homing flyer's state: leaving along the exit course.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A6C6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::leave(board, ctx); }
