// The control entries at the head of both sprite banks: entry 0 marks the
// control entry and carries the screen flip and the bank bit, entry 1 loads
// the local offsets that put the composers' centre in the middle of the
// picture, entry 2 a global offset of 0. The bank being filled is then the
// second one.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t BANKS[] = {0x600000, 0x608000};
constexpr uint32_t SCREEN_FLIP = 0x4022AF;
constexpr uint32_t SPRITE_BANK = 0x400008;

struct flip_words {
  uint16_t control;  // entry 0 word 5, bank bit 0 added per bank
  uint16_t offset_x;  // entry 1 words 2 and 3
  uint16_t offset_y;
};
constexpr flip_words UPRIGHT = {0x0100, 0xA0CE, 0x008F};
constexpr flip_words FLIPPED = {0x2100, 0xA132, 0x0071};

}  // namespace

int Kr_00083E(q7mem_t *board, tvn_ctx_t *ctx) {
  const flip_words &f = rd8(board, SCREEN_FLIP) ? FLIPPED : UPRIGHT;
  w(ctx->d[7]) = f.control;
  w(ctx->d[0]) = f.offset_x;
  w(ctx->d[1]) = f.offset_y;
  for (uint32_t bank : BANKS) {
    w(ctx->d[6]) = uint16_t(f.control | (bank == BANKS[1] ? 1 : 0));
    wr16(board, bank + 0x06, 0x8000);
    wr16(board, bank + 0x0A, uint16_t(ctx->d[6]));
    wr16(board, bank + 0x02, 0xFFFF);
    wr16(board, bank + 0x04, 2047);
    wr16(board, bank + 0x14, uint16_t(ctx->d[0]));
    wr16(board, bank + 0x16, uint16_t(ctx->d[1]));
    wr16(board, bank + 0x24, 0x5000);
    wr16(board, bank + 0x26, 0);
  }
  wr8(board, 0x40000C, 0);
  wr8(board, 0x40000D, 1);
  wr32(board, SPRITE_BANK, BANKS[1]);
  ctx->a[0] = BANKS[1];
  return rts(ctx);
}
