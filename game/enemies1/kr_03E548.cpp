// The gun flyer moves on until it is 32 rows into the screen, then starts
// its rise.
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E548(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  if (int16_t(rd16(board, rec + SCREEN_Y)) < 32) {
    note_lock(board, rec);
    kr::flyer_motion::move(board, rec);
    return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(board, ctx);
  }
  wr32(board, rec + SPEED, rd32(board, rec + VEL_Y));
  set_state(board, rec, 0x03E590);
  return Kr_03E590(board, ctx);
}
