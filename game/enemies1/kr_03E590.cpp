// The gun flyer rises through the depth arc; once out of it, it leaves
// the tiles in the colours of the player plane and pops up.
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E590(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  if (emerged(board, rec)) {
    wr8(board, rec + UNDER_TILES, 0);
    wr16(board, rec + SPRITE_ATTR, uint16_t(rd16(board, rec + SPRITE_ATTR) - 64));
    set_state(board, rec, 0x03E68A);
    return Kr_03E68A(board, ctx);
  }
  note_lock(board, rec);
  const uint8_t phase = uint8_t(rd8(board, rec + PHASE) + 1);
  wr8(board, rec + PHASE, phase);
  rise_depth(board, ctx, phase, 0x3E5CE);
  const int32_t dy = arc_step(board, ctx, phase, 0x3E5F0);
  wr32(board, rec + VEL_Y, uint32_t(dy));
  add32(board, rec + POS_Y, uint32_t(dy));
  add32(board, rec + POS_X, rd32(board, rec + VEL_X));
  return Kr_03F436(board, ctx);
}
