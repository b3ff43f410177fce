// A movement command of the script decoded into the object's fields.
#include "game/enemies1/kr_move_script.h"
#include "native/kr_routines.h"

int Kr_04B766(q7mem_t *board, tvn_ctx_t *ctx) { return kr::script::decode(board, ctx); }
