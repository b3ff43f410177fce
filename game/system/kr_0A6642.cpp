// A sprite chain of the presentation screen into a flat list, its sums
// taken as whole units of the player plane.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A6642(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  return chain<0x0A6D68>(board, ctx, [board, ctx] {
    ctx->d[0] = sx16(rd16(board, local(ctx, CHAIN_X))) << 8;
    ctx->d[1] = sx16(rd16(board, local(ctx, CHAIN_Y))) << 8;
    return call(board, ctx, RETURN_UNREAD,
                flat::emit_flat<flat::C, draw::ONE_FRAME, flat::zoom::none, flat::refused::keep_a1>);
  });
}
