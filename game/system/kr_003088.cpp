// Converts six colour words at A0 into palette entries at A1.
#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

int Kr_003088(q7mem_t *board, tvn_ctx_t *ctx) { return kr::pal::pal_convert_n<6>(board, ctx); }
