// The lower left wing piece made present, to spawn its object.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_0455EA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::start<2>(board, ctx); }
