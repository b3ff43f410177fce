// Two colour ranges cycled: six colours through six sets every second call,
// four colours through four sets every fourth.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
// Counts its calls in the record and, on even counts and on multiples of 4, steps an index and
// passes the chosen set's address to Kr_002C50. A count divisible by 4 steps both indices.
constexpr uint32_t COUNT = 130, SIX = 132, FOUR = 134;
constexpr uint32_t SIX_SETS = 0x06CEC0, FOUR_SETS = 0x06CED8;
}  // namespace

int Kr_06CE44(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t count = rd16(board, rec + COUNT);
  if (!(count & 1)) {
    uint16_t six = uint16_t(rd16(board, rec + SIX) + 1);
    if (int16_t(six) > 5) six = 0;
    wr16(board, rec + SIX, six);
    ctx->a[0] = rd32(board, SIX_SETS + 4 * uint32_t(kr::sx16(six)));
    kr::w(ctx->d[0]) = 0x4684;
    // D1 carries the number of colours less one, here 5 for six.
    kr::w(ctx->d[1]) = 5;
    KR_TRY(kr::call(board, ctx, 0x06CE76, Kr_002C50));
  }
  if (!(count & 3)) {
    const uint16_t four = uint16_t((rd16(board, rec + FOUR) + 1) & 3);
    wr16(board, rec + FOUR, four);
    ctx->a[0] = rd32(board, FOUR_SETS + 4 * uint32_t(four));
    kr::w(ctx->d[0]) = 0x469C;
    kr::w(ctx->d[1]) = 3;
    KR_TRY(kr::call(board, ctx, 0x06CEA2, Kr_002C50));
  }
  // The word wraps from 65535 to 0, itself a multiple of 4, so the rhythm continues unbroken.
  wr16(board, rec + COUNT, uint16_t(count + 1));
  return kr::rts(ctx);
}
