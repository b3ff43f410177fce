// The spinner's per-frame body, entered on its own.
#include "game/enemies1/kr_spinner_body.h"
#include "native/kr_routines.h"

int Kr_04192C(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t index = rd16(board, kr::sound::RING_INDEX);
  return kr::spinner::body(board, ctx, index);
}
