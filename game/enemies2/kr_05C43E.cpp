// The ground gun vehicle fires until a player comes in front of it, then starts its script.
#include "game/enemies2/kr_gun_vehicle.h"
#include "native/kr_routines.h"

int Kr_05C43E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::gun_vehicle::approaching(board, ctx); }
