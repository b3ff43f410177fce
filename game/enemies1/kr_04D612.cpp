// The rising hatch enemy: its three hit boxes.
#include "game/enemies1/kr_hatch_enemy.h"
#include "native/kr_routines.h"

int Kr_04D612(q7mem_t *board, tvn_ctx_t *ctx) { return kr::hatch_enemy::hit_boxes(board, ctx); }
