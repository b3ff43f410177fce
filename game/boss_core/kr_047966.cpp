// The right arm drifting away until it explodes and starts to fall.
#include "game/boss_core/kr_boss_arms.h"

int Kr_047966(q7mem_t *board, tvn_ctx_t *ctx) { return kr::arms::right_explode_step(board, ctx); }
