// The right side part set up: attached beside and behind the body.
#include "game/boss_core/kr_boss_sides.h"

int Kr_047BC4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::set_up<kr::sides::RIGHT>(board, ctx); }
