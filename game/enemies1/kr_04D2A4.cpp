// The rising hatch enemy: the end of the open phase.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D2A4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::open(board, ctx); }
