// While the presentation screen waits for a button: the items' blocks in
// the items' colours, each darkened by its item's age, up to the first item
// still too old to be drawn.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A6866(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  static constexpr uint16_t BLOCKS[] = {0x4904, 0x4A04, 0x4A84, 0x4B04};
  if (!waiting_for_button(board, ctx)) return rts(ctx);
  ctx->a[0] = rd32(board, local(ctx, ITEM_COLOURS));
  for (size_t k = 0; k < 4; k++) {
    const uint16_t age = rd16(board, local(ctx, ITEMS[k].age));
    if (age >= ITEM_VISIBLE_AGE) break;
    w(ctx->d[0]) = BLOCKS[k];
    w(ctx->d[1]) = 30;
    w(ctx->d[2]) = age;
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_002D74));
  }
  return rts(ctx);
}
