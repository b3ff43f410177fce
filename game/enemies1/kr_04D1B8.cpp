// The rising hatch enemy: its start beyond the screen's edge.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D1B8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::start(board, ctx); }
