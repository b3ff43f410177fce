// The kill tally: the kills counted so far against the threshold of the
// tally's level.
#include "game/backgrounds/kr_tallies.h"
#include "native/kr_routines.h"

int Kr_012844(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::tally;
  if (rd16(board, KILLS.level) >= TOP_LEVEL) return kr::rts(ctx);
  return check(board, ctx, KILLS, 0x012850);
}
