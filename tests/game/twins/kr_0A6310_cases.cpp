// Set-up: item 0 anywhere about the end point, both signs, steps that
// divide by 22 and ones that do not; the counters equal, either larger,
// both 0 (digit '0', the tables' entries before them) and at the word's
// top; the state either way for the word's print; the queue from empty to
// full.
#include "tests/game/twins/presentation.h"
#include "tests/game/twins/text.h"

TWIN_CASES(0A6310, 250) {
  static constexpr uint16_t COUNTERS[] = {0, 1, 2, 9, 10, 0x7FFF, 0x8000, 0xFFFF};
  uint32_t a2 = presentation::locals(c, rng);
  for (auto [at, end] : {std::pair{ITEM_X_0, ITEM_END_X}, std::pair{ITEM_Y_0, ITEM_END_Y}}) {
    int32_t off = rng.one_in(4) ? 22 * rng.range(-0x10000, 0x10000) : rng.one_in(2) ? rng.range(-100, 100) : int32_t(rng.next());
    c.ram32(a2 + at, uint32_t(end + off));
  }
  uint16_t left = rng.one_in(3) ? rng.pick(COUNTERS) : uint16_t(rng.below(10));
  uint16_t right = rng.one_in(4) ? left : rng.one_in(3) ? rng.pick(COUNTERS) : uint16_t(rng.below(10));
  c.ram16(a2 + COUNTER_LEFT, left);
  c.ram16(a2 + COUNTER_RIGHT, right);
  c.ram16(a2 + SCREEN_STATE, presentation::state(rng));
  uint16_t digit = left > right ? left : right;
  for (uint32_t table : {SCREEN_TEXTS, ITEM_COLOUR_TABLES})
    c.rom32(uint32_t(int32_t(table) + 4 * int16_t(digit - 1)), rng.next());
  presentation::colours(c, rng, SCREEN_COLOURS_D, 31, true);
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
  for (uint32_t i = 0; i < 5; i++) c.rom8(SCREEN_WORD + i, uint8_t(rng.next()));
  text::random_text_ram(c, rng);
}
