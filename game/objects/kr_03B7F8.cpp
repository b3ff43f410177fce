// One frame of a depth effect zoomed by its depth.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B7F8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effects::zoomed_step(board, ctx); }
