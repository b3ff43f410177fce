// The ground gun vehicle on the move: its command runs on, or the script is read again.
#include "game/enemies2/kr_gun_vehicle.h"
#include "native/kr_routines.h"

int Kr_05C3FA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::gun_vehicle::moving(board, ctx); }
