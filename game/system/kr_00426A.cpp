// The wait after a write or erase.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

int Kr_00426A(q7mem_t *board, tvn_ctx_t *ctx) { return kr::eeprom::wait_ready(board, ctx); }
