// The left arm's fall: it slows, moves and is drawn until its timer runs
// out; lasers that destroy it on the way start the fall anew.
#include "game/boss_core/kr_boss_arms.h"

int Kr_0476AC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::arms::fall_step<kr::arms::LEFT, true>(board, ctx); }
