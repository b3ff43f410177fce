// The arm-carrying enemy's extension counter: out to 56 (extended) or in to
// 0 (still) while the mode says it moves.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

int Kr_08DA0E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t mode = rd16(board, rec + EXTENSION_MODE);
  kr::w(ctx->d[0]) = mode;
  if (!(mode & 1)) return kr::rts(ctx);
  const int16_t step = mode & 2 ? -1 : 1;
  kr::w(ctx->d[1]) = uint16_t(step);
  const int16_t count = int16_t(rd16(board, rec + EXTENSION_COUNT) + step);
  if (count <= 0) {
    wr16(board, rec + EXTENSION_COUNT, 0);
    wr16(board, rec + EXTENSION_MODE, 0);
  } else if (count > 55) {
    wr16(board, rec + EXTENSION_COUNT, 56);
    wr16(board, rec + EXTENSION_MODE, 2);
  } else {
    wr16(board, rec + EXTENSION_COUNT, uint16_t(count));
  }
  return kr::rts(ctx);
}
