// Sets a launcher up from its difficulty row, chosen between by the low
// bits of its two spawn bytes, and readies its twelve element slots.
#include "game/enemies2/kr_element_objects.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Copies one 32-byte row of tuning words into the launcher at A4, then resets its slots so that
// Kr_095102 can launch from them.
int Kr_09538C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::elements;
  constexpr uint32_t ROWS = 0x095406, ROW_SIZE = 32, SPEEDS = 0x095606;
  constexpr uint32_t FIRST = 65, SECOND = 66;
  constexpr uint32_t RATE_120 = 120, RATE_126 = 126, RATE_130 = 130;
  constexpr uint16_t SLOT_WORD = 143;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  // Level 2 gives offset 64, the third row; sixteen rows fit before SPEEDS.
  const uint32_t row = ROWS + sx16(uint16_t(ROW_SIZE * rd16(m, DIFFICULTY_LEVEL)));
  c->a[0] = row;
  // Each low bit becomes an offset of 0 or 2 that picks a word of a pair; doubled, it steps 4
  // bytes, to the second speed and rate pair or the second long of SPEEDS.
  const uint32_t a = 2u * (rd8(m, rec + FIRST) & 1), bb = 2u * (rd8(m, rec + SECOND) & 1);
  wr16(m, rec + object::HEADING, rd16(m, row + 8 + a));
  wr16(m, rec + RATE_120, rd16(m, row + 12 + a));
  wr16(m, rec + RATE_126, rd16(m, row + 4 + a));
  wr16(m, rec + REACH_LENGTH, rd16(m, row + 0 + bb));
  wr16(m, rec + LAUNCH_SPEED, rd16(m, row + 16 + 2 * bb));
  wr16(m, rec + RATE_130, rd16(m, row + 18 + 2 * bb));
  wr32(m, rec + TRAVEL_SPEED, rd32(m, SPEEDS + 2 * bb));
  // The heading's top seven bits: 0x8000 gives 64.
  w(c->d[0]) = uint16_t(rd16(m, rec + object::HEADING) >> 9 & 0x7F);
  w(c->d[1]) = SLOT_WORD;
  c->a[3] = rec + LAUNCH_SLOTS;
  for (uint32_t k = 0; k < LAUNCH_SLOT_COUNT; k++, c->a[3] += LAUNCH_SLOT_SIZE) {
    // A state of 0 is what Kr_095102 takes as a free slot.
    wr16(m, c->a[3], 0);
    wr8(m, c->a[3] + 2, uint8_t(c->d[0]));
    wr8(m, c->a[3] + 3, uint8_t(c->d[0]));
    wr16(m, c->a[3] + 24, SLOT_WORD);
    wr16(m, c->a[3] + 26, 0);
    wr16(m, c->a[3] + 28, 0);
  }
  w(c->d[2]) = 0xFFFF;
  return rts(c);
}
