// One step of the left side part's slide-out, then its body.
#include "game/boss_core/kr_boss_sides.h"

int Kr_0479F0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::slide_step<kr::sides::LEFT>(board, ctx); }
