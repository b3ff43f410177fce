// The frame tally: one more frame, then the frames counted against the
// threshold of the tally's level.
#include "game/backgrounds/kr_tallies.h"
#include "native/kr_routines.h"

int Kr_0128FC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::tally;
  if (rd8(board, TALLY_FLAGS) & 0x80 || rd16(board, FRAMES.level) >= TOP_LEVEL) return kr::rts(ctx);
  wr16(board, FRAMES.counter, uint16_t(rd16(board, FRAMES.counter) + 1));
  return check(board, ctx, FRAMES, 0x012912);
}
