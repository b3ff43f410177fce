// One frame of a flat effect.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B418(q7mem_t *board, tvn_ctx_t *ctx) { return kr::effects::flat_step(board, ctx); }
