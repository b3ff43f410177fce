// The arm-carrying enemy's depth scale words from its depth.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

int Kr_08D6BA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint32_t d = uint32_t(int32_t(rd32(board, rec + POS_Z)) >> 8) + 256;
  const int16_t divisor = int16_t(d);
  wr16(board, rec + DEPTH_DIVISOR, uint16_t(d));
  constexpr int32_t DIVIDEND = 0x14000;
  const int32_t q = divisor != 0 ? DIVIDEND / divisor : 0;
  // A zero divisor or a quotient that overflows the word leaves the dividend.
  if (divisor == 0 || q < -32768 || q > 32767) {
    wr16(board, rec + DEPTH_QUOTIENT, 0x4000);
    wr16(board, rec + DEPTH_SHRINK, 0xC100);
    ctx->d[5] = uint32_t(DIVIDEND);
    ctx->d[4] = (d & 0xFFFF0000u) | 0xC100;
    return kr::rts(ctx);
  }
  const int32_t r = DIVIDEND % divisor;
  const uint16_t shrink = uint16_t(256 - q);
  wr16(board, rec + DEPTH_QUOTIENT, uint16_t(q));
  wr16(board, rec + DEPTH_SHRINK, shrink);
  ctx->d[5] = uint32_t(r) << 16 | uint16_t(q);
  ctx->d[4] = (d & 0xFFFF0000u) | shrink;
  return kr::rts(ctx);
}
