// The left gun's frame: placed, hit, drawn and offered to the lock-on lasers.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_045CF8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return body<LEFT, LEFT_BODY>(board, ctx);
}
