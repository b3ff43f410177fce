// A flat effect from its own script and sprite set.
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

int Kr_03B1F4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::effects;
  return flat_start<0x3BA83, 0xC4D08, empty_script::frees>(board, ctx);
}
