// While the presentation screen waits for a button: one block darkened by
// 16; otherwise D0.w takes the state.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A67EE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  static constexpr uint16_t BLOCKS[] = {0x4804};
  if (waiting_for_button(board, ctx)) return darken(board, ctx, 16, BLOCKS, RETURN_UNREAD);
  w(ctx->d[0]) = rd16(board, local(ctx, STATE));
  return rts(ctx);
}
