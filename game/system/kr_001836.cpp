// Long test of the area at A2 with the four 24-bit patterns, going on at A1.
#include "game/system/kr_selftest.h"
#include "native/kr_routines.h"

int Kr_001836(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::selftest::then_continue<32>(board, ctx, kr::selftest::LONG_STEPS);
}
