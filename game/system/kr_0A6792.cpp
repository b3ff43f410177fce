// The presentation screen's colours: five blocks copied.
#include "game/system/kr_presentation.h"
#include "native/kr_routines.h"

// Queues a fixed table of palette blocks through Kr_002C50; Kr_0A6808 repeats just the 0x4804
// entry.
int Kr_0A6792(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::presentation;
  // 0x4884 and 0x2004 share one source, and Kr_0A681C fades both toward another shared set.
  static constexpr pal::block BLOCKS[] = {
      {0x0404, 0x0A6C68, 14}, {0x4804, 0x0A6A3E}, {0x4884, 0x0A6C2A}, {0x2004, 0x0A6C2A}, {0x2084, 0x0A6BEC}};
  KR_TRY(pal::queue_blocks(board, ctx, Kr_002C50, BLOCKS, RETURN_UNREAD));
  return rts(ctx);
}
