// The gun flyer climbs out of the ground tiles: its phase winds down an
// arc of depth around 0x8000 while y follows the same curve.
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E60A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  // Out of the tiles: what follows is the interpreter's.
  if (emerged(board, rec)) return -1;
  note_lock(board, rec);
  const uint16_t phase = uint16_t(rd16(board, rec + PHASE) - 128);
  wr16(board, rec + PHASE, phase);
  kr::w(ctx->d[0]) = phase >> 6;  // a 10-bit angle
  KR_TRY(kr::call(board, ctx, 0x3E654, Kr_00A454));
  depth_to(board, rec, ARC_DEPTH - 2 * int32_t(ctx->d[0]));
  add32(board, rec + POS_Y, uint32_t(arc_step(board, ctx, uint8_t(phase >> 8), 0x3E670)));
  add32(board, rec + POS_X, rd32(board, rec + VEL_X));
  return Kr_03F436(board, ctx);
}
