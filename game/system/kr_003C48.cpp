// Loads the operator settings: reads and unpacks the EEPROM image, then
// checks it. A valid image returns; the paths that repair a bad one (the
// error report and the store of the defaults) are left to the 68k code.
#include <span>

#include "game/system/kr_eeprom.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::eeprom;

constexpr uint32_t LOADED = 0x4022AC;
constexpr uint32_t SCREEN_FLIP = 0x4022AF;
constexpr uint32_t CHECKSUM = IMAGE + 2 * (IMAGE_WORDS - 1);
constexpr uint32_t SIGNATURE_ROM = 0x005B1C;

// Option bytes and their highest value, in the order they are tested.
struct range {
  uint32_t option;
  uint8_t low, high;
};
constexpr range RANGES[] = {{0x4022B1, 0, 7}, {0x4022C1, 0, 7}, {0x4022C0, 0, 7}, {0x4022BF, 0, 7},
                            {0x4022BE, 0, 7}, {0x4022BD, 0, 7}, {0x4022BC, 0, 7}, {0x4022B2, 2, 5},
                            {0x4022B3, 0, 3}, {0x4022B5, 0, 1}, {0x4022B6, 1, 4}, {0x4022B7, 1, 6}};
constexpr range SLOT2_RANGES[] = {{0x4022B8, 1, 4}, {0x4022B9, 1, 6}};

// value - low <= high - low, unsigned, as the 68k tests it.
bool in_range(q7mem_t *m, const range &r) { return uint8_t(rd8(m, r.option) - r.low) <= r.high - r.low; }

bool all_in_range(q7mem_t *m, std::span<const range> rs) {
  for (const range &r : rs)
    if (!in_range(m, r)) return false;
  return true;
}

// With region word 2 the second slot must give less than the first, and
// either nothing or coins at one credit each.
bool coins_valid(q7mem_t *m) {
  if (rd16(m, REGION_WORD) != 2) return all_in_range(m, SLOT2_RANGES);
  uint8_t slot2 = rd8(m, 0x4022B8);
  return slot2 < rd8(m, 0x4022B6) && (slot2 == 0 || rd8(m, 0x4022B7) == 1);
}

// The 16-bit sum of the image's first 15 words, left in D0 with the DBF
// count in D1.w and A0 on the checksum word.
uint16_t image_sum(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = 0;
  c->a[0] = IMAGE;
  w(c->d[1]) = IMAGE_WORDS - 2;
  do {
    w(c->d[0]) = uint16_t(c->d[0] + rd16(m, c->a[0]));
    c->a[0] += 2;
    w(c->d[1]) = uint16_t(c->d[1] - 1);
  } while (uint16_t(c->d[1]) != 0xFFFF);
  return uint16_t(c->d[0]);
}

// The image fails a check: screen_flip set, then the 68k error path.
int invalid(q7mem_t *m) {
  wr8(m, SCREEN_FLIP, 1);
  return -1;
}

// No image of this game: the defaults are copied and unpacked with the
// region's fixes, then the 68k code stores them.
int defaults(q7mem_t *m, tvn_ctx_t *c) {
  for (uint32_t i = 0; i < IMAGE_WORDS; i++) wr16(m, IMAGE + 2 * i, rd16(m, DEFAULT_IMAGE + 2 * i));
  KR_TRY(call(m, c, 0x003E8C, Kr_003EDA));
  uint16_t region = rd16(m, REGION_WORD);
  if (region == 2) wr8(m, 0x4022B8, 0);
  if (region == 3) wr8(m, 0x4022BB, 2);
  wr8(m, IMAGE + 5, rd8(m, REGION_BYTE));
  wr16(m, IMAGE + 18, rd16(m, SIGNATURE_ROM));
  return -1;
}

}  // namespace

int Kr_003C48(q7mem_t *board, tvn_ctx_t *ctx) {
  wr8(board, LOADED, 0);
  KR_TRY(call(board, ctx, 0x003C50, Kr_003EBE));
  if (rd32(board, IMAGE) != rd32(board, DEFAULT_IMAGE) || rd8(board, IMAGE + 4) != rd8(board, DEFAULT_IMAGE + 4))
    return defaults(board, ctx);
  if (image_sum(board, ctx) != rd16(board, CHECKSUM)) return invalid(board);
  if (rd8(board, IMAGE + 5) != rd8(board, REGION_BYTE)) return invalid(board);
  if (rd32(board, IMAGE + 6) != rd32(board, DEFAULT_IMAGE + 6)) return -1;  // the 68k error path
  if (rd16(board, IMAGE + 18) != rd16(board, SIGNATURE_ROM)) return -1;    // the defaults are stored
  if (!all_in_range(board, RANGES) || !coins_valid(board)) return invalid(board);
  return rts(ctx);
}
