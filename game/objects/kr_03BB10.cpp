// An explosion sequence's frame: the items whose wait is over, pieces
// placed and sounds requested, until the next wait or the end.
#include "game/objects/kr_sequences.h"
#include "native/kr_routines.h"

int Kr_03BB10(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::sequence::frame(board, ctx, kr::sequence::entry::frame, false);
}
