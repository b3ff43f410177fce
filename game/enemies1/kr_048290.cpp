// The bend ratio of the curved beam: a word of the ratio table by a / b in
// 1024ths while a is below b, else 0.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t RATIOS = 0x482A8;  // 1024 words
}

int Kr_048290(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t a = ctx->d[0], b = ctx->d[1];
  if (a < b) {
    // A word division: a quotient beyond 16 bits leaves the dividend.
    const uint32_t n = a * 1024;
    const uint16_t divisor = uint16_t(b);
    if (divisor == 0) return -1;  // a division by zero on the 68k
    const uint32_t q = n / divisor <= 0xFFFF ? n / divisor : n;
    ctx->d[0] = rd16(board, RATIOS + 2 * (q & 0xFFFF));
  } else {
    ctx->d[0] = 0;
  }
  return kr::rts(ctx);
}
