// The left shoulder's burst: a bullet each time its timer runs out. Its copy
// of the body carries an untouched shoulder only.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046944(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return burst_step<LEFT, QUIET>(board, ctx);
}
