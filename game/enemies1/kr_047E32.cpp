// Steps an animation record by one frame and draws it at depth.
#include "game/enemies1/kr_animation.h"
#include "native/kr_routines.h"

int Kr_047E32(q7mem_t *board, tvn_ctx_t *ctx) { return kr::animation::step(board, ctx); }
