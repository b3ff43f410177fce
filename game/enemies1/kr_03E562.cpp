// The waiting gun flyer's fall slows toward half its speed while it moves
// and is drawn in the air with its effect sprite.
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E562(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  slow_fall(board, rec);
  note_lock(board, rec);
  kr::flyer_motion::move(board, rec);
  // The effect sprite is drawn and the probe's cells tested; leaving the
  // box is the interpreter's.
  return kr::flyer_draw::in_air<kr::flyer_draw::coverage{true, true, false}>(board, ctx);
}
