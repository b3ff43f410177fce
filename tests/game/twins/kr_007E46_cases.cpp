// Service switch: released (nothing), or held, from a running task whose
// wait hands the CPU to the next task due or to the main loop.
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/text.h"

namespace {

constexpr uint32_t SERVICE_MODE = 0x402320;

}  // namespace

TWIN_CASES(007E46, 256) {
  c.in_buttons = uint16_t(rng.next());
  if (!rng.one_in(5)) c.in_buttons &= 0xFDFF;
  c.ram8(SERVICE_MODE, uint8_t(rng.next()));
  text::rom_string(c, 0x007E62, text::string_of(rng, 40, text::any_char));
  text::random_text_ram(c, rng);
  int a = fade::caller(c, rng, 0);
  fade::pass_on(c, rng, a + 1);
  c.sr = task::sr(rng);
}
