// Clears the presentation screen's two text areas: the word's column and
// the four columns of the message.
#include "game/system/kr_text.h"
#include "native/kr_routines.h"

int Kr_0A6266(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const struct {
    uint16_t rows, cells;
    uint32_t first;
  } AREAS[] = {{6, 1, 0x61C8A8}, {24, 4, 0x61C10E}};
  for (const auto &k : AREAS) {
    w(ctx->d[0]) = k.rows;
    w(ctx->d[1]) = k.cells;
    ctx->a[0] = k.first;
    KR_TRY(call(board, ctx, RETURN_UNREAD, text::sKr_002922));
  }
  return rts(ctx);
}
