// Advances the cycling elements by half a frame each: both frame counters
// wrap after frame 5, and a running timer counts down.
#include <initializer_list>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_091BD4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t SLOTS = 128, SLOT_SIZE = 16, SLOT_COUNT = 6, TIMER = 2;
  constexpr uint32_t HALF_STEP = 0x8000;
  for (uint32_t k = 0; k < SLOT_COUNT; k++) {
    const uint32_t slot = ctx->a[4] + SLOTS + SLOT_SIZE * k;
    if (int16_t(rd16(board, slot)) < 0) continue;
    for (uint32_t counter : {slot + 4, slot + 8}) {
      const uint32_t v = rd32(board, counter) + HALF_STEP;
      wr32(board, counter, int16_t(v >> 16) > 5 ? v & 0xFFFF : v);
    }
    if (const uint16_t t = rd16(board, slot + TIMER)) wr16(board, slot + TIMER, uint16_t(t - 1));
  }
  ctx->a[3] = ctx->a[4] + SLOTS + SLOT_SIZE * SLOT_COUNT;
  ctx->d[0] = 0xFFFFFFFF;
  return rts(ctx);
}
