// The fixed target point: set from D0/D1/D2 and given to every laser aimed
// at it, with the damage word of those striking it.
#include "game/objects/kr_laser_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_0302D8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::laser;
  wr8(board, FIXED_TARGET, 0xFF);
  for (uint32_t n = 0; n < 3; n++) wr32(board, FIXED_POINT + 4 * n, ctx->d[n]);
  ctx->d[4] = 0;
  for (unsigned p = 0; p < 2; p++)
    for (unsigned k = 0; k < COUNT; k++) {
      const uint32_t rec = record(p, k);
      if (rd16(board, rec + STATE) == 0 || rd32(board, rec + TARGET) != FIXED_MASK) continue;
      for (uint32_t n = 0; n < 3; n++) wr32(board, rec + TARGET_X + 4 * n, ctx->d[n]);
      if (int16_t(rd16(board, rec + HIT_TIMER)) < 0) continue;
      const uint16_t d = uint16_t(ctx->d[4]);
      const unsigned sum = (d & 0x3FFFu) + 16;
      w(ctx->d[4]) = uint16_t((sum > 0x3FFF ? 0x3FFF : sum) | (d & STRIKE_PLAYERS) | (p ? STRIKE_P2 : STRIKE_P1));
    }
  w(ctx->d[1]) = uint16_t(ctx->d[4]);
  return rts(ctx);
}
