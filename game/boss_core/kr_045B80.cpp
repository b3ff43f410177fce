// One frame of the left gun's flight back, docking at its end.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_045B80(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return return_step<LEFT>(board, ctx);
}
