// The upper left wing piece held through its random delay after the release.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_0453C2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::delay<0>(board, ctx); }
