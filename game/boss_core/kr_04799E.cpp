// The left side part set up: attached beside and behind the body.
#include "game/boss_core/kr_boss_sides.h"

int Kr_04799E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sides::set_up<kr::sides::LEFT>(board, ctx); }
