// A layer's scroll from the camera: across only; the program moves it along.
#include "game/backgrounds/kr_layer_scroll.h"

int Kr_012C04(q7mem_t *board, tvn_ctx_t *ctx) { return kr::layer::sKr_012C04(board, ctx); }
