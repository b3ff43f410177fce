// An exhaust trail for the parent record.
#include "game/enemies2/kr_diver.h"
#include "native/kr_routines.h"

int Kr_05C238(q7mem_t *board, tvn_ctx_t *ctx) { return kr::diver::sKr_05C238(board, ctx); }
