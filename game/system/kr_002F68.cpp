// Converts fourteen colour words at A0 into palette entries at A1.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_002F68(q7mem_t *board, tvn_ctx_t *ctx) { return kr::pal::pal_convert_n<14>(board, ctx); }
