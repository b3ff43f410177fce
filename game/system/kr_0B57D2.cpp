// Stop a sound code, ungated: the code word lies above the return address.
// An entry whose stop handler is not carried gives up before any write.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

int Kr_0B57D2(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t index = rd16(board, kr::sound::RING_INDEX);
  return kr::sound::sKr_0B57D2(board, ctx, index);
}
