// An explosion sequence's first frame: its transform, its frame routine and
// the script's first items. A sound due on the way is left to the
// interpreter.
#include "game/objects/kr_sequences.h"
#include "native/kr_routines.h"

int Kr_03BAB6(q7mem_t *board, tvn_ctx_t *ctx) { return kr::sequence::start(board, ctx); }
