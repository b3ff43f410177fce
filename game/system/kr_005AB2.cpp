// Fades the music piece last requested, with fade value 55.
#include "game/system/kr_music.h"
#include "native/kr_routines.h"

int Kr_005AB2(q7mem_t *board, tvn_ctx_t *ctx) { return kr::music::fade_requested<55, 0x005ACE, 0x005AE0>(board, ctx); }
