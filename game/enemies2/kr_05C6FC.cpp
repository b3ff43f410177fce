// The ground gun vehicle's standing gun: aim, fire, draw.
#include "game/enemies2/kr_gun_vehicle.h"
#include "native/kr_routines.h"

int Kr_05C6FC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::gun_vehicle::gun_body(board, ctx); }
