// ROM checksum: the words of the program ROM up to 0x0FFFFC must sum to 0;
// the last word is left out, so it can be anything. A bad sum goes on to the
// interpreted failure report.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t CHECKED_END = 0x0FFFFE;
constexpr uint32_t WATCHDOG = 0x4A0000;
constexpr uint32_t CHECKSUM = 0x400000;
constexpr uint32_t CHECKSUM_FAILED = 0x0018EC;

}  // namespace

int Kr_0017A0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  w(ctx->d[7]) = 0;
  for (ctx->a[0] = 0; ctx->a[0] != CHECKED_END; ctx->a[0] += 2) {
    w(ctx->d[7]) = uint16_t(ctx->d[7] + rd16(board, ctx->a[0]));
    wr16(board, WATCHDOG, 0);
  }
  w(ctx->d[0]) = uint16_t(ctx->d[7]);
  wr16(board, CHECKSUM, uint16_t(ctx->d[0]));
  cc_logic<16>(ctx, ctx->d[0]);
  if (uint16_t(ctx->d[0]) != 0) {
    ctx->pc = CHECKSUM_FAILED;
    return 0;
  }
  return rts(ctx);
}
