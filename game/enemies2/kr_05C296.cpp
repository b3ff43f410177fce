// The ground gun vehicle's set-up and the first frame of its entry kind.
#include "game/enemies2/kr_gun_vehicle.h"
#include "native/kr_routines.h"

int Kr_05C296(q7mem_t *board, tvn_ctx_t *ctx) { return kr::gun_vehicle::init(board, ctx); }
