// A coordinate eased toward an aim point in screen units: the wanted speed
// is a thirty-second of the gap, capped both ways, and the speed moves an
// eighth of the way to it without overshooting.
#include "native/kr_helpers.h"

int Kr_0762BE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t POS = 100, VEL = 104, AIM = 128;
  const uint32_t rec = ctx->a[4];
  int32_t aim = int32_t((rd32(board, rec + AIM) << 8) + 0x8000);
  if (aim < -0x18000) aim = -0x18000;
  if (aim > 0x28000) aim = 0x28000;
  const int32_t gap = int32_t(uint32_t(aim) - rd32(board, rec + POS));
  int32_t wanted = gap > 0x10001F ? 0x8000 : gap >> 5;
  if (wanted < -0x8000) wanted = -0x8000;
  const int32_t v = int32_t(rd32(board, rec + VEL));
  const int32_t step = int32_t(uint32_t(wanted) - uint32_t(v)) >> 3;
  int32_t next = int32_t(uint32_t(v) + uint32_t(step));
  if ((next >= 0 && step > wanted) || (next < 0 && step < wanted)) next = wanted;
  wr32(board, rec + VEL, uint32_t(next));
  const uint32_t pos = rd32(board, rec + POS) + uint32_t(next);
  wr32(board, rec + POS, pos);
  ctx->d[0] = uint32_t(step);
  ctx->d[1] = uint32_t(next);
  ctx->d[3] = uint32_t(wanted);
  ctx->d[5] = pos;
  return rts(ctx);
}
