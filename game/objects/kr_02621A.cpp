// The player's per-frame HUD routine: the laser gauges run here, every
// other HUD routine is interpreted.
#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t GAUGE_1 = 0x26240, GAUGE_2 = 0x2632A;

}  // namespace

int Kr_02621A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t routine = rd32(board, ctx->a[4] + kr::player::HUD_ROUTINE);
  if (routine == GAUGE_1) return Kr_026240(board, ctx);
  if (routine == GAUGE_2) return Kr_02632A(board, ctx);
  return -1;
}
