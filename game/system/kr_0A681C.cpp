// While the presentation screen waits for a button: two blocks fade toward
// their colours and a third darkens, 4 a step.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A681C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  if (!waiting_for_button(board, ctx)) return rts(ctx);
  constexpr uint32_t COLOURS = 0x0A6BAE;
  static constexpr pal::block TOWARD[] = {{0x4884, COLOURS}, {0x2004, COLOURS}};
  static constexpr uint16_t DARKEN[] = {0x2084};
  w(ctx->d[2]) = 4;
  KR_TRY(pal::queue_blocks(board, ctx, Kr_002CCA, TOWARD, RETURN_UNREAD));
  return darken(board, ctx, 4, DARKEN, RETURN_UNREAD);
}
