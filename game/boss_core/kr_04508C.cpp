// The twin beam at full length until the body lets it fade.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_04508C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::full(board, ctx); }
