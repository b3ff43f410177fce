// The status areas' state as the HUD routines' cases set it.
#pragma once

#include "tests/game/twins/ship.h"
#include "tests/game/twins/text.h"

namespace hud {

// Both player_in_game words: each byte zero or not, the high byte being
// the one the gauges test.
inline void in_game(TwinCase &c, TwinRng &rng) {
  for (uint32_t at : {PL_IN_GAME_1, PL_IN_GAME_2})
    c.ram16(at, uint16_t(rng.one_in(3) ? rng.below(256) : rng.next()));
}

// A gauge's counts: both up to 10, the last drawn ones the same now and
// then (nothing drawn), no_lock 1, 0 or any.
inline void gauge(TwinCase &c, TwinRng &rng, uint32_t a4) {
  static constexpr uint8_t NO_LOCK[] = {0, 1, 2, 0xFF};
  uint16_t b = uint16_t(rng.below(11)), u = uint16_t(rng.below(11));
  c.ram16(a4 + PL_LASER_COUNT, b);
  c.ram16(a4 + PL_LASERS_IN_USE, u);
  switch (rng.below(4)) {
    case 0:
      c.ram16(a4 + PL_HUD_SCRATCH, b);
      c.ram16(a4 + PL_HUD_SCRATCH + 2, u);
      break;
    case 1:
      c.ram16(a4 + PL_HUD_SCRATCH, b);
      c.ram16(a4 + PL_HUD_SCRATCH + 2, uint16_t(u + 1));
      break;
    default:
      c.ram16(a4 + PL_HUD_SCRATCH, uint16_t(rng.below(11)));
      c.ram16(a4 + PL_HUD_SCRATCH + 2, u);
  }
  c.ram8(a4 + PL_NO_LOCK, rng.pick(NO_LOCK));
  in_game(c, rng);
  text::random_text_ram(c, rng);
}

// A ROM string of 1 to `longest` characters, none 0.
inline void label(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t longest) {
  std::string s(1 + rng.below(longest), ' ');
  for (char &ch : s) ch = char(text::any_char(rng));
  text::rom_string(c, at, s);
}

}  // namespace hud
