// The spinner's trail each frame: a puff behind it every second frame while
// the gate allows, then every live puff moved on.
#include "game/enemies1/kr_spinner_trail.h"
#include "native/kr_routines.h"

int Kr_041878(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::spinner;
  const uint32_t rec = ctx->a[4];
  if (int8_t(rd8(board, rec + TRAIL_GATE)) > 0) {
    wr16(board, rec + TRAIL_GATE, 0);
    emit(board, rec);
  }
  move_puffs(board, rec);
  const int16_t gate = word_at(board, rec + TRAIL_GATE);
  if (gate >= 0) wr16(board, rec + TRAIL_GATE, uint16_t(gate + 128));
  return kr::rts(ctx);
}
