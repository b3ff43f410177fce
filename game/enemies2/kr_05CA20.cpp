// The steered ground vehicle's set-up and first frame.
#include "game/enemies2/kr_steered_vehicle.h"
#include "native/kr_routines.h"

int Kr_05CA20(q7mem_t *board, tvn_ctx_t *ctx) { return kr::steered_vehicle::init(board, ctx); }
