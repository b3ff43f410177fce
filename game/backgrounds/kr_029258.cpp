// Depth sort of the depth_sprite_list's keys (word entry number, word depth;
// smaller depth = nearer): block by block, each block of eight gets the
// eight nearest keys not yet placed, exchange-sorted, while a scan of the
// keys behind it swaps nearer ones in. Eight far filler keys round the last
// block up.
#include <algorithm>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t DEPTH_COUNT = 0x4056E6, KEYS = 0x4056F0;
constexpr uint32_t FILLER_KEY = 0x0000FFFF;
constexpr unsigned BLOCK = 8;

constexpr uint16_t depth(uint32_t key) { return uint16_t(key); }

// Takes key into the sorted slots after every slot of its depth or less,
// dropping the last slot, which it has replaced in the list.
void insert(uint32_t *slots, uint32_t key) {
  unsigned at = 0;
  while (depth(slots[at]) <= depth(key)) at++;
  std::copy_backward(slots + at, slots + BLOCK - 1, slots + BLOCK);
  slots[at] = key;
}

}  // namespace

int Kr_029258(q7mem_t *board, tvn_ctx_t *ctx) {
  uint16_t n = rd16(board, DEPTH_COUNT);
  if (n & 0x8000) return rts(ctx);
  uint32_t last = KEYS + 4u * n;
  for (unsigned k = 0; k < BLOCK; k++) wr32(board, last + 4 + 4 * k, FILLER_KEY);
  push32(board, ctx, uint16_t(((n + 8) >> 3) - 1));
  ctx->a[3] = last;
  uint32_t *slots = ctx->d;  // R0..R7 in D0-D7
  for (uint32_t block = KEYS;; block += 4 * BLOCK) {
    ctx->a[2] = ctx->a[4] = block;
    for (unsigned k = 0; k < BLOCK; k++) slots[k] = rd32(board, block + 4 * k);
    for (unsigned i = 0; i + 1 < BLOCK; i++)
      for (unsigned j = i + 1; j < BLOCK; j++)
        if (depth(slots[j]) < depth(slots[i])) std::swap(slots[i], slots[j]);
    uint32_t left = rd32(board, ctx->a[7]) - 1;
    wr32(board, ctx->a[7], left);
    if (int32_t(left) >= 0)
      for (uint32_t at = block + 4 * BLOCK; at <= last; at += 4) {
        uint32_t key = rd32(board, at);
        if (depth(key) >= depth(slots[BLOCK - 1])) continue;
        wr32(board, at, slots[BLOCK - 1]);
        insert(slots, key);
      }
    for (unsigned k = 0; k < BLOCK; k++) wr32(board, block + 4 * k, slots[k]);
    if (int32_t(left) < 0) break;
  }
  ctx->a[7] += 4;
  return rts(ctx);
}
