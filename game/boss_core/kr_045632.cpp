// The lower left wing piece held on the boss until the wings are released.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_045632(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::attached<2>(board, ctx); }
