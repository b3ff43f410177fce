// One settle step of the right side part after its overshoot, then its body.
#include "game/boss_core/kr_boss_sides.h"

int Kr_047C6C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::settle_step<kr::sides::RIGHT>(board, ctx); }
