// The firing run: the gun animates and the run counts its frames up to 40,
// when firing stops and the flyer turns away.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EDFC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3EE00, Kr_03F2E8));
  animate_gun(board, rec);
  const uint8_t count = uint8_t(rd8(board, rec + FIRE_COUNT) + 1);
  wr8(board, rec + FIRE_COUNT, count);
  if (count == 40) {
    wr8(board, rec + FIRE_CLOCK, SET);
    wr32(board, rec + STATE_ROUTINE, kr::rising::TURN_AWAY);
  }
  return kr::flyer_course::sKr_03ED90(board, ctx);
}
