// Frame service: the coin sounds.
#include "native/kr_routines.h"

int Kr_000C50(q7mem_t *board, tvn_ctx_t *ctx) { return Kr_003BF6(board, ctx); }
