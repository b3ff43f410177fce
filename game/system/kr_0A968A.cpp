// The scene's first colours: ten blocks of 31 into the palette queue.
#include "game/system/kr_scene.h"

namespace {

using kr::scene::block;

constexpr block BLOCKS[] = {{0x4804, 0x0A9982}, {0x4884, 0x0A9A3C}, {0x4904, 0x0A9A7A}, {0x4984, 0x0A9AB8},
                            {0x4A04, 0x0A9AF6}, {0x4A84, 0x0A9B34}, {0x4B04, 0x0A9BB0}, {0x2004, 0x0AA04A},
                            {0x2084, 0x0AA088}, {0x2104, 0x0AA0C6}};

}  // namespace

int Kr_0A968A(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::scene::queue_all(board, ctx, BLOCKS));
  return kr::rts(ctx);
}
