// The steered ground vehicle drives, turns, smokes and fires.
#include "game/enemies2/kr_steered_vehicle.h"
#include "native/kr_routines.h"

int Kr_05CAFA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::steered_vehicle::body(board, ctx); }
