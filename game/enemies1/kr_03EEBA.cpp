// The gun flyer cruises along its heading.
#include "game/enemies1/kr_flyer_motion.h"
#include "native/kr_routines.h"

int Kr_03EEBA(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::flyer_motion::along_heading(board, ctx, kr::flyer_motion::CRUISE);
  return kr::rts(ctx);
}
