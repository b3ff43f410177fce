// One step of the right side part's slide-out, then its body.
#include "game/boss_core/kr_boss_sides.h"

int Kr_047C16(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::slide_step<kr::sides::RIGHT>(board, ctx); }
