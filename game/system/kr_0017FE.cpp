// Word test of the area at A2 with all four patterns, going on at A1.
#include "game/system/kr_selftest.h"
#include "native/kr_routines.h"

int Kr_0017FE(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::selftest::then_continue<16>(board, ctx, kr::selftest::WORD_STEPS);
}
