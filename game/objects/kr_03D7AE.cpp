// A text banner's first frame: its style, the centred first letter and the
// column ages, then the first step.
#include "game/objects/kr_banner.h"

int Kr_03D7AE(q7mem_t *board, tvn_ctx_t *ctx) { return kr::banner::start(board, ctx); }
