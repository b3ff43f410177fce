// The word test from its third pattern on, only when the previous step
// passed (Z set); else straight on at A1.
#include "game/system/kr_selftest.h"
#include "native/kr_routines.h"

int Kr_001816(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::selftest::when_z(board, ctx, std::span(kr::selftest::WORD_STEPS).subspan(2));
}
