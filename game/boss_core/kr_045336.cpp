// The upper left wing piece's object spawned and the piece attached.
#include "game/boss_core/kr_boss_wings.h"
#include "native/kr_routines.h"

int Kr_045336(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::wings::spawn<0>(board, ctx); }
