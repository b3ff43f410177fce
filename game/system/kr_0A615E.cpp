// The presentation screen's side panels into the depth-sorted list: each
// panel that has a position and a non-zero counter, at the base position,
// with its second sprite just below when the flags give it one.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A615E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  constexpr uint16_t KEY = 0x110;
  for (const panel &p : PANELS) {
    if (rd32(board, local(ctx, p.position)) == 0 || rd16(board, local(ctx, p.counter)) == 0) continue;
    ctx->a[0] = p.definition;
    w(ctx->d[0]) = uint16_t(rd16(board, local(ctx, p.position - 2)) + rd16(board, local(ctx, BASE_X)));
    w(ctx->d[1]) = uint16_t(rd16(board, local(ctx, p.position)) + rd16(board, local(ctx, BASE_Y)));
    w(ctx->d[2]) = KEY;
    w(ctx->d[3]) = COLOUR;
    w(ctx->d[5]) = 0;
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02ED76));
    if (!has_second(board, ctx, p)) continue;
    w(ctx->d[5]) = 1;
    w(ctx->d[1]) = uint16_t(ctx->d[1] + 4);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02ED76));
  }
  return rts(ctx);
}
