// Converts one colour word at A0 into a palette entry at A1.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_00313C(q7mem_t *board, tvn_ctx_t *ctx) { return kr::pal::pal_convert_n<1>(board, ctx); }
