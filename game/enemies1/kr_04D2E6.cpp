// The rising hatch enemy: the hatch closing.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D2E6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::closing(board, ctx); }
