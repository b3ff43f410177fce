// The left arm takes the routine A0 while it still has hit points.
#include "game/boss_core/kr_boss_arms.h"

int Kr_0474DC(q7mem_t *board, tvn_ctx_t *ctx) { return kr::arms::hand_routine<kr::arms::LEFT>(board, ctx); }
