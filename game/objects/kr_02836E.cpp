// The ejected item, each frame.
#include "game/objects/kr_item_frame.h"
#include "native/kr_routines.h"

int Kr_02836E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::items::ejected_frame(board, ctx, true); }
