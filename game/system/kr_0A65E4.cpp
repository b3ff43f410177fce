// A sprite chain of the presentation screen into the depth-sorted list,
// from the base position.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A65E4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  return chain<0x0A6CCC>(board, ctx, [board, ctx] {
    w(ctx->d[0]) = uint16_t(rd16(board, local(ctx, CHAIN_X)) + rd16(board, local(ctx, BASE_X)));
    w(ctx->d[1]) = uint16_t(rd16(board, local(ctx, CHAIN_Y)) + rd16(board, local(ctx, BASE_Y)));
    w(ctx->d[2]) = 0x135;
    return call(board, ctx, RETURN_UNREAD, Kr_02EC78);
  });
}
