// The homing flyer's state: a run at a goal x from the ROM's table.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A5D4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::run_at_goal(board, ctx); }
