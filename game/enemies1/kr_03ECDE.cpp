// Closing in: the chase goes on while the flyer is more than 0x4800 below
// its target; then it reverses its course, 4 further toward the side it
// swings to, and turns round.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03ECDE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  const uint32_t y = rd32(board, rec + POS_Y);
  const uint32_t target_y = rd32(board, rd32(board, rec + TARGET) + POS_Y);
  if (int32_t(y) >= 0 && y - target_y > kr::rising::TARGET_GAP) return kr::flyer_course::sKr_03ED1C(board, ctx);
  wr32(board, rec + STATE_ROUTINE, kr::rising::REVERSE);
  const uint8_t course = uint8_t(rd8(board, rec + COURSE) - 128);
  wr8(board, rec + COURSE, uint8_t(uint8_t(course - 64) & 0x80 ? course + 4 : course - 4));
  return Kr_03ED48(board, ctx);
}
