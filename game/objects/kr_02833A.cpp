// Launches an ejected item, spinning from its upward speed, and runs its
// first frame, in which it cannot be collected.
#include "game/objects/kr_item_frame.h"
#include "game/objects/kr_item_launch.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t EJECTED_ITEM = 0x2836E, EJECTED_DEFINITION = 0xC0188;
constexpr uint16_t EJECTED_DELAY = 9, EJECTED_LIFE = 112;

}  // namespace

int Kr_02833A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::items;
  const uint32_t s = ctx->a[4];
  wr32(board, s + DEFINITION, EJECTED_DEFINITION);
  wr32(board, s + SPIN, (rd32(board, s + VEL_Y) << 9) & 0x7FFFF);
  wr32(board, s + SPIN_SPEED, LAUNCH_SPIN);
  wr16(board, s + PICKUP_DELAY, EJECTED_DELAY);
  wr16(board, s + TIMER, EJECTED_LIFE);
  wr32(board, s + ROUTINE, EJECTED_ITEM);
  return ejected_frame(board, ctx, false);
}
