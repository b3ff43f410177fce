// Stop handler of a voice sound: entered with A0 past the entry's kind byte
// and the ring offset in D1.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

int Kr_0B584C(q7mem_t *board, tvn_ctx_t *ctx) {
  kr::sound::voice_release(board, ctx, ctx->a[0] - 1);
  return kr::rts(ctx);
}
