// The ground gun vehicle waits for a lock or the scroll to start its script.
#include "game/enemies2/kr_gun_vehicle.h"
#include "native/kr_routines.h"

int Kr_05C418(q7mem_t *board, tvn_ctx_t *ctx) { return kr::gun_vehicle::waiting(board, ctx); }
