// Draws a text banner's letters as they appear and settle, and its cursor.
#include "game/objects/kr_banner.h"

int Kr_03D88E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::banner::draw(board, ctx); }
