// The gun flyer shows its effect sprite once it is on the screen's lower
// half, and goes on as the next state.
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E536(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + SCREEN_Y)) >= 0) {
    wr8(board, rec + EFFECT_ON, SET);
    set_state(board, rec, 0x03E548);
  }
  return Kr_03E548(board, ctx);
}
