// Random jitter for the carrier's parts: a row 0..15, a sign and an offset
// -15..16 from the random state, read by the interpreted states.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_063676(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  w(ctx->d[0]) = uint16_t(rd16(board, RNG_STATE + 2) & 15);
  wr8(board, PART_JITTER, uint8_t(ctx->d[0]));
  const uint16_t high = rd16(board, RNG_STATE);
  ctx->d[0] = high & 0x8000 ? 0xFFFFFFFFu : 1u;
  wr8(board, PART_JITTER + 1, uint8_t(ctx->d[0]));
  w(ctx->d[0]) = uint16_t((high & 31) - 15);
  wr16(board, PART_JITTER + 2, uint16_t(ctx->d[0]));
  return rts(ctx);
}
