// The boss's body: hits, target, frame counter, sprites, lock-on and the
// routines of its parts, the end of every body state's frame.
#include "game/boss_core/kr_boss_body.h"
#include "game/boss_core/kr_boss_dispatch.h"
#include "native/kr_routines.h"

int Kr_0445EA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss;
  KR_TRY(body::frame(board, ctx));
  KR_TRY(dispatch::parts(board, ctx));
  return kr::rts(ctx);
}
