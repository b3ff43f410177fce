// The top score, in the attributes of the score display.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t TOP_SCORE = 0x4022FA;
constexpr uint32_t TOP_SCORE_CELL = 0x61C54C;
constexpr uint16_t DIGIT_ATTR = 0x4400, BLANK_ATTR = 0x4800;
}  // namespace

int Kr_0078E2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  ctx->d[0] = rd32(board, TOP_SCORE);
  ctx->a[0] = TOP_SCORE_CELL;
  w(ctx->d[1]) = DIGIT_ATTR;
  w(ctx->d[2]) = BLANK_ATTR;
  return Kr_001ED0(board, ctx);
}
