// Disables erasing and writing.
#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

int Kr_00415E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::eeprom::write_enable(board, ctx, kr::eeprom::EWDS); }
