// The screen's frame step, first calls that wait and hand the CPU on:
// flashing with the countdown 0, odd or even; waiting with no button, a
// button of either player (bit 4 or 5 low, or both), player 2's only
// where the option byte lets it count. The screen's sound has a channel
// the game has not started.
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/presentation.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/text.h"

namespace {

// A newly-pressed byte: nothing new, bit 4 or 5 or both low, the other
// bits any.
uint8_t presses(TwinRng &rng) {
  static constexpr uint8_t BITS[] = {0x30, 0x30, 0x20, 0x10, 0x00};
  return uint8_t((rng.next() & 0xCF) | rng.pick(BITS));
}

}  // namespace

TWIN_CASES(0A68C0, 250) {
  static constexpr uint16_t COUNTDOWNS[] = {0, 1, 2, 0x00FF, 0x0100, 0xFFFF};
  int a = fade::caller(c, rng, 0);
  uint32_t a2 = presentation::palette_case(c, rng);
  c.ram16(a2 + FLASH_COUNT, rng.one_in(2) ? rng.pick(COUNTDOWNS) : uint16_t(rng.next()));
  c.ram8(0x40009C, presses(rng));
  c.ram8(0x40009D, presses(rng));
  c.ram8(0x4022AE, rng.one_in(2) ? 0 : uint8_t(rng.next()));

  constexpr uint16_t CODE = 107;
  uint32_t entry = sound::ENTRIES + sound::ENTRY_SIZE * 3;
  c.ram32(SOUND_TABLE_PTR, sound::TABLE);
  c.rom32(sound::TABLE + 4 * CODE, entry);
  uint8_t channel = sound::channel_byte(rng);
  uint8_t bytes[] = {uint8_t(rng.below(5)), channel, uint8_t(rng.next()), uint8_t(rng.next())};
  for (uint32_t i = 0; i < 4; i++) c.rom8(entry + i, bytes[i]);
  c.ram8(SOUND_CHANNEL_FLAGS + (channel & 0x7F), 0);

  for (uint32_t i = 0; i < 9; i++) c.rom8(SCREEN_MESSAGE + i, text::large_char(rng));
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = task::sr(rng);
  fade::pass_on(c, rng, a + 1);
}
