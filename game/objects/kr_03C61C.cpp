// Takes an enemy bullet entry for a shooter: type row, position and launch
// flash set, the velocity left to the caller.
#include "game/objects/kr_bullet_firing.h"

int Kr_03C61C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::firing::sKr_03C61C(board, ctx); }
