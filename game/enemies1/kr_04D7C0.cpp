// The rising hatch enemy: the pair of shots.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D7C0(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::twin_shot(board, ctx); }
