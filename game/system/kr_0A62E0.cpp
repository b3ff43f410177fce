// The other of the presentation screen's two alternating flash steps:
// four more blocks darkened by 8.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A62E0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  static constexpr uint16_t BLOCKS[] = {0x2084, 0x4904, 0x4A04, 0x4A84};
  return darken(board, ctx, 8, BLOCKS, RETURN_UNREAD);
}
