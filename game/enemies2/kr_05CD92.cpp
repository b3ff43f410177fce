// The steered ground vehicle's exhaust particles move and are drawn.
#include "game/enemies2/kr_steered_vehicle.h"
#include "native/kr_routines.h"

int Kr_05CD92(q7mem_t *board, tvn_ctx_t *ctx) { return kr::steered_vehicle::move_exhaust(board, ctx); }
