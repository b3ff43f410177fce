// The body sprite and animated part of the diving enemy (draw mode 1), then its visibility and lock step.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05BCFA(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::draw_body(board, ctx); }
