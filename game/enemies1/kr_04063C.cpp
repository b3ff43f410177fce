// The side fighter's evasion loop, first frame: it rises and falls in depth
// along the sine of its counter while its height follows the cosine; the
// interpreter carries the loop on.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {
constexpr uint32_t LOOP = 0x040648;
}

int Kr_04063C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  wr8(board, rec + EVADED, SET);
  set_state(board, rec, LOOP);
  const uint8_t n = uint8_t(rd8(board, rec + WEAVE) + 1);
  wr8(board, rec + WEAVE, n);
  const int32_t vz = -(kr::angles::sine(board, n) >> 7);
  wr32(board, rec + VEL_Z, uint32_t(vz));
  add_to(board, rec, POS_Z, vz);
  const int32_t vy = along(kr::angles::cosine(board, n), rd16(board, rec + SPEED_WORD));
  wr32(board, rec + VEL_Y, uint32_t(vy));
  add_to(board, rec, POS_Y, vy);
  KR_TRY(weave_draw(board, ctx));
  return kr::rts(ctx);
}
