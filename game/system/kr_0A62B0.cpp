// One of the presentation screen's two alternating flash steps: four
// blocks darkened by 8.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A62B0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  static constexpr uint16_t BLOCKS[] = {0x4804, 0x4884, 0x2004, 0x4B04};
  return darken(board, ctx, 8, BLOCKS, RETURN_UNREAD);
}
