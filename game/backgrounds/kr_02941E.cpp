// A group entry in the depth list: a record and the routine that draws it,
// sorted among the sprites by the caller's key.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_02941E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::depth::append_group(board, ctx); }
