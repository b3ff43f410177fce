// The left side part starts sliding out, with its first step.
#include "game/boss_core/kr_boss_sides.h"

int Kr_0479E0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::slide_out<kr::sides::LEFT>(board, ctx); }
