// The arm-carrying enemy's drain timer, run down while a player in the game
// is not in play.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

int Kr_08D678(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const bool in1 = rd8(board, 0x4022E6) != 0, in2 = rd8(board, 0x4022E8) != 0;
  const unsigned in_play = rd8(board, 0x404B11) & 3;
  uint16_t drain = 0;
  if (in1 != in2) {
    if (in_play == 0) drain = 3600;
  } else if (in1) {
    if (in_play == 0)
      drain = 3600;
    else if (in_play != 3)
      drain = 1800;
  }
  if (drain) wr16(board, rec + DRAIN_TIMER, uint16_t(rd16(board, rec + DRAIN_TIMER) - drain));
  ctx->d[0] = drain ? 1 : 0;
  kr::b(ctx->d[1]) = in1 ? 1 : 0;
  kr::b(ctx->d[2]) = in2 ? 1 : 0;
  return kr::rts(ctx);
}
