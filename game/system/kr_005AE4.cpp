// Fades the music piece last requested, with fade value 42.
#include "game/system/kr_music.h"
#include "native/kr_routines.h"

int Kr_005AE4(q7mem_t *board, tvn_ctx_t *ctx) { return kr::music::fade_requested<42, 0x005B00, 0x005B12>(board, ctx); }
