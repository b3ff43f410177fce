// The right shoulder eases back from the heavy shot's recoil; the one copy
// of its body that carries its destruction.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_047110(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return recoil<RIGHT, DESTRUCTION>(board, ctx);
}
