// An x position kept in the camera window and the stage limits.
#include "game/backgrounds/kr_camera.h"
#include "native/kr_routines.h"

int Kr_0133C2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::camera::sKr_0133C2(board, ctx); }
