// The left wing: its frames in flight or folded, its gun, and its part of
// the beam opening, after which it is left to the interpreter.
#include "game/enemies2/kr_hatch_carrier.h"

int Kr_05F6FE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  const wing &g = LEFT_WING;
  wing_setup(board, ctx, g);
  if (rd8(board, rec + WING_GUNS) != 0 || rd8(board, rec + BEAM_REQUEST) == 0) {
    const uint16_t k = rd16(board, rec + g.frame_counter);
    w(ctx->d[5]) = uint16_t(k & 15);
    wr16(board, rec + g.frame_counter, uint16_t(k + 1));
    if (rd8(board, rec + WINGS_FOLDED) != 0) return wing_folded(board, ctx, g);
    w(ctx->d[5]) = rd16(board, g.frames + 2 * uint16_t(ctx->d[5]));
    return wing_unfolded(board, ctx, g);
  }
  if (rd8(board, rec + BEAM_ON) != 0) return -1;
  if (int16_t(rd16(board, rec + g.opening_counter)) >= int16_t(OPENING_FRAMES_COUNT)) return -1;
  return wing_opening(board, ctx, g);
}
