// One colour word (five bits each of red, green and blue from bit 10 down)
// to a palette entry, as the sum of a table entry per component; A1 and A0
// move on to the next colour and entry.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t RED = 0x0006A0, GREEN = 0x000720, BLUE = 0x0007A0;  // 32 longs each

}  // namespace

int Kr_000672(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  uint16_t colour = rd16(board, ctx->a[1]);
  uint32_t red = colour >> 10 & 31;
  w(ctx->d[1]) = colour >> 5 & 31;
  w(ctx->d[2]) = colour & 31;
  ctx->d[0] = rd32(board, RED + 4 * red) + rd32(board, GREEN + 4 * uint16_t(ctx->d[1])) +
              rd32(board, BLUE + 4 * uint16_t(ctx->d[2]));
  wr32(board, ctx->a[0], ctx->d[0]);
  ctx->a[0] += 4;
  ctx->a[1] += 2;
  return rts(ctx);
}
