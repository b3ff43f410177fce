// One word in each of the 224 words of a line table.
#include "game/backgrounds/kr_raster_lines.h"
#include "native/kr_routines.h"

int Kr_0133FC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint16_t SAVED = D(0) | D(1) | A(0);
  movem_push<4>(board, ctx, 7, SAVED);
  const uint32_t twice = uint32_t(uint16_t(ctx->d[0])) * 0x10001;
  for (int32_t n = 0; n < raster::LINES / 2; n++) wr32(board, ctx->a[0] + 4 * uint32_t(n), twice);
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
