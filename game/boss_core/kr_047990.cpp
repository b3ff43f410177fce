// The right arm's fall: it slows, moves and is drawn until its timer runs out.
#include "game/boss_core/kr_boss_arms.h"

int Kr_047990(q7mem_t *board, tvn_ctx_t *ctx) { return kr::arms::fall_step<kr::arms::RIGHT, false>(board, ctx); }
