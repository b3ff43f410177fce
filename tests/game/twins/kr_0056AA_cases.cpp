// Fade transition: a first call, which fills the columns and waits once,
// plain or flipped, forced or not; or a task waiting in the transition that
// the wait hands over to, with bounds from the first frame (the band from
// line 0 to 223) to the last (it returns to its caller), or any between.
#include "tests/game/twins/fade_tasks.h"

namespace {

constexpr uint32_t PUSHED = 102;  // the frame, count, return and yield frame
constexpr uint32_t LOCALS = 32;
constexpr uint16_t MIDDLE = 112;

// The top and bottom bounds, 16.16 band lines.
struct Bounds {
  int32_t top, bottom;
};
constexpr Bounds FIRST = {int32_t(0xFFD08000), 0x01108000};

Bounds closed_in(Bounds b) {
  b.top += (0x00B00000 - b.top) >> 5;
  b.bottom += (0x00300000 - b.bottom) >> 5;
  return b;
}

bool crossed(Bounds b) { return uint16_t(b.top >> 16) > MIDDLE && uint16_t(b.bottom >> 16) < MIDDLE; }

// The bounds of some frame of a transition, or any in the range they move
// through.
Bounds bounds(TwinRng &rng) {
  if (rng.one_in(4)) return {rng.range(-48 << 16, 176 << 16), rng.range(48 << 16, 272 << 16)};
  Bounds b = FIRST;
  int frame = rng.one_in(5) ? 0 : rng.one_in(3) ? 1000 : rng.range(0, 40);
  for (int k = 0; k < frame && !crossed(closed_in(b)); k++) b = closed_in(b);
  return b;
}

}  // namespace

TWIN_CASES(0056AA, 300) {
  bool resume = rng.one_in(2);
  int a = fade::caller(c, rng, resume ? 1 : 0);
  bool flipped = rng.one_in(2);
  c.ram8(SCREEN_FLIP, flipped ? uint8_t(1 + rng.below(255)) : 0);
  c.ram16(FADE_BASE, uint16_t(rng.next()));
  c.ram16(SCREEN_FADE, uint16_t(rng.next()));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  c.ram8(SCREEN_FADE_HOLD, uint8_t(rng.next()));
  c.ram8(LINE_BUFFER, lines::switch_byte(rng));
  c.sr = task::sr(rng);
  if (!resume) return fade::pass_on(c, rng, a + 1);

  int b = rng.range(a + 1, TASK_COUNT - 1);
  Bounds at = bounds(rng);
  bool to_the_end = crossed(closed_in(at));
  uint32_t sp = fade::resumed_sp(c, rng, b, to_the_end, FRAME_SIZE + LOCALS + 8, PUSHED);
  uint32_t frame = sp + FRAME_SIZE + LOCALS;
  uint32_t regs[15];
  fade::registers(rng, regs);
  regs[12] = flipped ? FADE_BAND_FLIPPED : FADE_BAND;  // A4
  regs[14] = frame;                                    // A6
  fade::resumed(c, rng, a, b, sp, regs, TRANSITION_RESUME);
  c.ram32(frame - LOCALS, uint32_t(at.top));
  c.ram32(frame - LOCALS + 4, uint32_t(at.bottom));
  for (uint32_t i = 8; i < LOCALS; i += 4) c.ram32(frame - LOCALS + i, rng.next());
  c.ram32(frame, rng.next());  // the caller's A6
  c.ram32(frame + 4, TW_RETURN);
  if (!to_the_end) fade::pass_on(c, rng, b + 1);
}
