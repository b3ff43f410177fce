// The upper left wing piece drifting off with its break-off animation.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_0453E0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::drift<0>(board, ctx); }
