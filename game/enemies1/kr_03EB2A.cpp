// The rising flyer cruises on its heading until it shows on the screen past
// row 51; there it starts the swoop, whose first frame draws the effect
// sprite and is therefore the interpreter's.
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EB2A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + LOCKED)) return -1;
  if (int16_t(rd16(board, rec + SCREEN_Y)) > 51) return -1;
  KR_TRY(kr::call(board, ctx, 0x3EB7A, Kr_03EEBA));
  return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(board, ctx);
}
