// The lower right wing piece held on the boss until the wings are released.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_04578A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::attached<3>(board, ctx); }
