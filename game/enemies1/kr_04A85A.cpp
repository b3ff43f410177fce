// The homing flyer's state: the recoil's start after a shot.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A85A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::recoil_start(board, ctx); }
