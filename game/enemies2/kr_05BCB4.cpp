// The heading sprite of the diving enemy (draw mode 0), then its visibility and lock step.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05BCB4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::draw_heading(board, ctx); }
