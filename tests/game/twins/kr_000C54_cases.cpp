// Task-set restart: the restart input reading 0 or not, in service mode
// or not, before start-up or after; the slots of any status or all in
// use, all freed and type 2 created in the first.
#include "tests/game/twins/frame_service.h"
#include "tests/game/twins/sound.h"
#include "tests/game/twins/tasks.h"

TWIN_CASES(000C54, 300) {
  bool restart = !rng.one_in(4);
  c.in_system = uint8_t((rng.next() & ~2u) | (restart ? 0 : 2));
  c.ram8(SERVICE_MODE, uint8_t(rng.one_in(5) ? 0x80 | rng.next() : rng.below(0x80)));
  c.ram8(STARTUP_DONE, uint8_t(rng.one_in(5) ? rng.below(0x80) : 0x80 | rng.next()));
  // Now and then every slot in use, as in the example.
  bool full = rng.one_in(4);
  for (int n = 0; n < TASK_COUNT; n++) {
    uint16_t status = task::any_status(rng);
    c.ram16(task::slot(n) + TASK_STATUS, full && status == 0 ? TASK_RUNNABLE : status);
  }
  c.rom32(TASK_ENTRY_TABLE + 4 * 2, rng.next());
  c.sr = task::sr(rng);
}
