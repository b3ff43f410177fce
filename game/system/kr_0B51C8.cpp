// Serial link, 0xA8 message: laid out as the 0xA0 message.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

int Kr_0B51C8(q7mem_t *board, tvn_ctx_t *ctx) { return kr::serial::number_message(board, ctx, 0xA8); }
