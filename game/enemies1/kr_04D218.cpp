// The rising hatch enemy: braking, then drifting back.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D218(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::rise(board, ctx); }
