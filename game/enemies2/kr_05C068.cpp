// The exhaust trail's first frame: it starts attached and runs that frame.
#include "game/enemies2/kr_exhaust_trail.h"
#include "native/kr_routines.h"

int Kr_05C068(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::diver::trail;
  wr32(board, ctx->a[4] + object::STATE_ROUTINE, ATTACHED);
  wr8(board, ctx->a[4] + PARENT_GONE, 0);
  wr8(board, ctx->a[4] + PARITY, 0);
  return attached(board, ctx);
}
