// The presentation screen's side panels into two flat lists: each panel
// that has a position, and its second sprite just below it when the flags
// give it one, placed from the first one's screen position.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A61E8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  for (const panel &p : PANELS) {
    if (rd32(board, local(ctx, p.position)) == 0) continue;
    ctx->d[0] = sx16(rd16(board, local(ctx, p.position - 2))) << 8;
    ctx->d[1] = sx16(rd16(board, local(ctx, p.position))) << 8;
    w(ctx->d[3]) = COLOUR;
    w(ctx->d[5]) = 0;
    ctx->a[0] = p.definition;
    queue_entry<PANEL_LIST>(board, ctx);
    if (!has_second(board, ctx, p)) continue;
    w(ctx->d[5]) = 1;
    ctx->d[0] <<= 8;
    ctx->d[1] = (ctx->d[1] + 4) << 8;
    queue_entry<SECOND_LIST>(board, ctx);
  }
  return rts(ctx);
}
