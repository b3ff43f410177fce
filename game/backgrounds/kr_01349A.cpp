// The layer control words as the game starts them.
#include "game/backgrounds/kr_layer_control.h"
#include "native/kr_routines.h"

int Kr_01349A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::layer_control;
  for (unsigned n = 0; n < WORDS; n++) wr16(board, word(n), DEFAULTS[n]);
  return kr::rts(ctx);
}
