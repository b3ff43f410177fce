// Serial link, 0xA0 message: the header with the caller's byte, a number of four digits as two packed pairs, the end byte.
#include "game/system/kr_serial.h"
#include "native/kr_routines.h"

int Kr_0B5194(q7mem_t *board, tvn_ctx_t *ctx) { return kr::serial::number_message(board, ctx, 0xA0); }
