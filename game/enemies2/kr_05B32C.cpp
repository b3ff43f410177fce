// A row of type-18 enemies at the generator's position, one spawn byte
// stepped from child to child; the generator frees itself.
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_05B32C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint16_t CHILD_TYPE = 18;
  constexpr uint32_t ALLOC_RETURN = 0x05B35C;
  const uint32_t rec = ctx->a[4];
  const uint8_t carried = rd8(board, rec + SPAWN_PARAM), first = rd8(board, rec + SPAWN_PARAM + 1);
  const uint8_t count = rd8(board, rec + SPAWN_PARAM + 2), step = rd8(board, rec + SPAWN_PARAM + 3);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  w(ctx->d[3]) = CHILD_TYPE;
  ctx->d[4] = uint32_t(first) << 16 | uint32_t(carried) << 8;
  b(ctx->d[6]) = step;
  ctx->d[5] = uint8_t(count - 1);
  if (count != 0) {
    for (;;) {
      pools::sKr_03A3B8(board, ctx, ALLOC_RETURN);
      // The step goes into bits 16-23 only: a byte addition on the swapped word.
      const uint8_t next = uint8_t((ctx->d[4] >> 16) + step);
      ctx->d[4] = (ctx->d[4] & 0xFF00FFFFu) | uint32_t(next) << 16;
      const uint16_t left = uint16_t(ctx->d[5]);
      w(ctx->d[5]) = uint16_t(left - 1);
      if (left == 0) break;
    }
  }
  wr16(board, rec + TYPE, 0);
  return rts(ctx);
}
