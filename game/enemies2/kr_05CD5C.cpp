// An exhaust particle behind the steered ground vehicle.
#include "game/enemies2/kr_steered_vehicle.h"
#include "native/kr_routines.h"

int Kr_05CD5C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::steered_vehicle::add_exhaust(board, ctx); }
