// One frame of a twin-beam script: the next step's duration, zoom and frame.
#include "game/boss_core/kr_boss_beam.h"
#include "native/kr_routines.h"

int Kr_0452F6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::boss::beam::sKr_0452F6(board, ctx); }
