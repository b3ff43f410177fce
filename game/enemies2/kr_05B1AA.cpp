// The flyer's companion sprite, stepped from its animation record.
#include "game/enemies2/kr_flyer.h"
#include "native/kr_routines.h"

int Kr_05B1AA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::flyer::draw(board, ctx); }
