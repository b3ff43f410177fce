// Draws a closing text banner's letters; frees the banner once they have all
// closed.
#include "game/objects/kr_banner.h"

int Kr_03D9B4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::banner::draw_closing(board, ctx); }
