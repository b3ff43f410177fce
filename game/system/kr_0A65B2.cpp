// One sprite of the presentation screen beside its base position, into the
// depth-sorted list; D0-D3 and A0 are kept.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A65B2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  constexpr uint16_t SAVED = D(0) | D(1) | D(2) | D(3) | A(0);
  movem_push<4>(board, ctx, 7, SAVED);
  ctx->a[0] = 0xC6FCE;
  w(ctx->d[0]) = uint16_t(rd16(board, local(ctx, BASE_X)) - 48);
  w(ctx->d[1]) = uint16_t(rd16(board, local(ctx, BASE_Y)) + 96);
  w(ctx->d[2]) = 0x130;
  w(ctx->d[3]) = COLOUR;
  KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02EA7C));
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
