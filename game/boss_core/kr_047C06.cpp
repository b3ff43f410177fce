// The right side part starts sliding out, with its first step.
#include "game/boss_core/kr_boss_sides.h"

int Kr_047C06(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::slide_out<kr::sides::RIGHT>(board, ctx); }
