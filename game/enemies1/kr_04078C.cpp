// The side fighter's evasion drop, first frame: it sinks toward the
// players' plane while its height follows the cosine of its counter; the
// interpreter carries the drop on, and turns it at the counter's end.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {
constexpr uint32_t DROP = 0x040798;
constexpr int32_t SINK = 128;
}  // namespace

int Kr_04078C(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  set_state(board, rec, DROP);
  wr8(board, rec + EVADED, SET);
  const uint8_t n = uint8_t(rd8(board, rec + WEAVE) + 1);
  if (n & 0x80) return -1;
  wr8(board, rec + WEAVE, n);
  if (field(board, rec, VEL_Z) < 0) {
    add_to(board, rec, VEL_Z, SINK);
    add_to(board, rec, POS_Z, field(board, rec, VEL_Z));
  }
  const int32_t vy = along(kr::angles::cosine(board, n), rd16(board, rec + SPEED_WORD));
  wr32(board, rec + VEL_Y, uint32_t(vy));
  add_to(board, rec, POS_Y, vy);
  KR_TRY(weave_draw(board, ctx));
  return kr::rts(ctx);
}
