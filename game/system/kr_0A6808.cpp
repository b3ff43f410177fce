// One block of the presentation screen's colours copied again.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

int Kr_0A6808(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  static constexpr pal::block BLOCKS[] = {{0x4804, 0x0A6A3E}};
  KR_TRY(pal::queue_blocks(board, ctx, Kr_002C50, BLOCKS, RETURN_UNREAD));
  return rts(ctx);
}
