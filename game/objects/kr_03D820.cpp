// A text banner's step: queues its drawing in the depth list.
#include "game/objects/kr_banner.h"

int Kr_03D820(q7mem_t *board, tvn_ctx_t *ctx) { return kr::banner::step(board, ctx); }
