// The lower right wing piece held through its random delay after the release.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_0457D4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::delay<3>(board, ctx); }
