// The homing flyer's state: the brake before the charge.
#include "game/enemies1/kr_homing_flyer.h"
#include "native/kr_routines.h"

int Kr_04A66C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::homing_flyer::brake(board, ctx); }
