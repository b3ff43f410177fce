// A group of unzoomed definitions drawn in turn at the same position.
#include "game/backgrounds/kr_composer_groups.h"
#include "native/kr_routines.h"

int Kr_0323F6(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::draw_definition_group(board, ctx, 0x323FC, Kr_032652);
}
