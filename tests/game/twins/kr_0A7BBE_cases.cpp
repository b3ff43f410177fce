// Timeline step: the frame counted past event frames (one below, equal,
// above; several due together; the last event and beyond), the event index
// anywhere from the first event to the end, where only the frame counts.
#include "tests/game/twins/scene.h"
#include "tests/game/twins/tasks.h"

TWIN_CASES(0A7BBE, 300) {
  uint16_t frames[EVENT_INDEX_END / 2];
  uint16_t at = uint16_t(rng.below(40));
  for (uint16_t &f : frames) {
    f = at;
    at = uint16_t(at + (rng.one_in(4) ? 0 : rng.range(1, 120)));
  }
  uint16_t index = uint16_t(2 * rng.below(EVENT_INDEX_END / 2 + 1));
  for (uint32_t i = 0; i < EVENT_INDEX_END / 2; i++) {
    c.rom16(EVENT_FRAMES + 2 * i, frames[i]);
    c.rom32(EVENT_PARAMETERS + 4 * i, rng.next());
  }
  uint16_t due = index < EVENT_INDEX_END ? frames[index / 2] : uint16_t(rng.below(2000));
  // The counted frame one short of the event, on it, or past it.
  uint16_t next = uint16_t(due + rng.range(-1, rng.one_in(3) ? 300 : 1));
  if (rng.one_in(12)) next = uint16_t(rng.pick({0x0000, 0x8000, 0xFFFF, 0x7FFF}));
  c.ram16(SCENE_FRAME, uint16_t(next - 1));
  c.ram16(SCENE_EVENT_INDEX, index);
  task::free_slots(c, rng);
  c.rom32(TASK_ENTRY_TABLE + 4 * EVENT_TASK_TYPE, rng.next());
  c.sr = task::sr(rng);
}
