// The gun flyer accelerates along its heading.
#include "game/enemies1/kr_flyer_motion.h"
#include "native/kr_routines.h"

int Kr_03F262(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::flyer_motion::along_heading(board, ctx, kr::flyer_motion::ACCELERATE);
  return kr::rts(ctx);
}
