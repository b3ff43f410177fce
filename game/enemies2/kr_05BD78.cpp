// The frame sprite of the diving enemy (draw mode 2), then its visibility and lock step.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05BD78(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::draw_frame(board, ctx); }
