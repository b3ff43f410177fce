// Blinking prompt: button 2 pressed or not, the countdown run out, about
// to, just restarted or anywhere, both parities, the depth list with room
// or full, the palette queue with room for both entries, one or none.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/palette.h"

namespace {

constexpr uint32_t INPUT_PRESS_1 = 0x40009C;
constexpr uint32_t COLOURS = 0x0095D2;  // six colour words
constexpr uint16_t COUNTDOWNS[] = {0, 1, 2, 3, 4, 59, 60, 0xFFFF};

}  // namespace

TWIN_CASES(009560, 256) {
  depth_list::list(c, rng);
  c.ram16(FRAME_PARITY, uint16_t(rng.below(2)));
  c.ram8(INPUT_PRESS_1, uint8_t(rng.next()));
  uint32_t frame = depth_list::task_frame(rng);
  c.a[6] = frame;
  for (uint32_t at = frame - 56; at < frame - 50; at += 2) c.ram16(at, uint16_t(rng.next()));
  c.ram16(frame - 50, rng.one_in(2) ? rng.pick(COUNTDOWNS) : uint16_t(rng.below(60)));
  palette::tables(c, rng);
  for (uint32_t i = 0; i < 6; i++) c.rom16(COLOURS + 2 * i, palette::word(rng));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4, 28));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
