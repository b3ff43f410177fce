// The path flyer's state: on the players' plane, turning down the screen,
// and flying on as a plane flyer with its trailing sprite.
#include "game/enemies1/kr_path_flyer.h"
#include "native/kr_routines.h"

int Kr_04A27E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::path_flyer::plane<true>(board, ctx); }
