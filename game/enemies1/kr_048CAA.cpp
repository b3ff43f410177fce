// The aimed shot out of the depth toward the player plane.
#include "game/enemies1/kr_enemy_shots.h"
#include "native/kr_routines.h"

int Kr_048CAA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::shots::aimed_approach(board, ctx, false); }
