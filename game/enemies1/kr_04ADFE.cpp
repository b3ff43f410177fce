// Scripted ground enemy standing: the gun, the damage and the draw.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

int Kr_04ADFE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::ground_gunner::scripted::body(board, ctx); }
