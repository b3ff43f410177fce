// A frame-table frame projected from its world position and zoomed by its
// depth, the first of the chain's rows, tried through the others in turn
// while they refuse.
#include "game/backgrounds/kr_depth_list.h"
#include "native/kr_routines.h"

int Kr_029606(q7mem_t *board, tvn_ctx_t *ctx) { return kr::depth::emit_chain(board, ctx, kr::depth::CHAIN_BLOCKS); }
