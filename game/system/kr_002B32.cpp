// Palette queue, applied by the frame service: every entry is written into
// palette RAM, then the queue is empty. A producer still writing an entry
// holds the queue over to the next frame.
#include <algorithm>

#include "game/system/kr_palette.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::pal;

// One component of a colour moved toward its target by at most the step,
// never past it; signed longs, as the 68k compares them.
uint32_t toward(uint32_t now, uint32_t target, uint32_t step) {
  int32_t e = int32_t(now), t = int32_t(target);
  if (t < e) return uint32_t(std::max(t, int32_t(now - step)));
  return uint32_t(std::min(t, int32_t(now + step)));
}

// The c + 1 palette longs from A1 on, each replaced by f(long, i).
template <typename F>
void each_colour(q7mem_t *m, tvn_ctx_t *c, F f) {
  for (uint32_t i = 0, n = uint32_t(uint16_t(c->d[1])) + 1; i < n; i++, c->a[1] += 4)
    wr32(m, c->a[1], f(rd32(m, c->a[1]), i));
  w(c->d[1]) = 0xFFFF;
}

}  // namespace

int Kr_002B32(q7mem_t *board, tvn_ctx_t *ctx) {
  if (rd8(board, QUEUE_BUSY) != 0) return rts(ctx);
  for (ctx->a[0] = QUEUE; ctx->a[0] < rd32(board, QUEUE_PTR);) {
    uint32_t e = ctx->a[0];
    w(ctx->d[0]) = rd16(board, e);
    w(ctx->d[1]) = rd16(board, e + ENTRY_COUNT);
    ctx->a[1] = palette_at(rd16(board, e + ENTRY_OFFSET));
    uint32_t colours = e + ENTRY_COLOURS;
    uint32_t next = colours + 4 * (uint32_t(uint16_t(ctx->d[1])) + 1);
    switch (uint16_t(ctx->d[0])) {
      case COPY:
        each_colour(board, ctx, [&](uint32_t, uint32_t i) { return rd32(board, colours + 4 * i); });
        break;
      case TOWARD: {
        uint16_t step = rd16(board, e + ENTRY_STEP);
        // The count of colours still to do is kept on the stack meanwhile.
        push16(board, ctx, uint16_t(ctx->d[1]));
        each_colour(board, ctx, [&](uint32_t now, uint32_t i) {
          uint32_t target = rd32(board, colours + 4 * i), sum = 0;
          for (const component &k : COMPONENTS) sum += toward(now & k.mask, target & k.mask, k.step(step));
          wr16(board, ctx->a[7], uint16_t(rd16(board, ctx->a[7]) - 1));
          return sum & 0x00FFFFFF;
        });
        ctx->a[7] += 2;
        break;
      }
      case DARKEN: {
        uint16_t step = rd16(board, e + ENTRY_STEP);
        next = e + ENTRY_COLOURS;
        each_colour(board, ctx, [&](uint32_t now, uint32_t) {
          uint32_t sum = 0;
          for (const component &k : COMPONENTS) sum += floor_zero((now & k.mask) - k.step(step));
          return sum;
        });
        break;
      }
      default:
        return rts(ctx);
    }
    ctx->a[0] = next;
  }
  wr32(board, QUEUE_PTR, QUEUE);
  return rts(ctx);
}
