// The exhaust trail follows its parent and takes a new puff.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05C260(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::sKr_05C260(board, ctx); }
