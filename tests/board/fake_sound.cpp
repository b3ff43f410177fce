/*
 * Answers the sound board and native layer calls without emulating anything. Calls that matter to
 * timing are tallied in the global fake, which a test clears first and reads afterwards. Shared
 * RAM is a plain array, where a read past the end gives all ones and such a write is dropped.
 */
#include "tests/board/fake_sound.h"

#include <cstdlib>

#include "board/zelkan_en.h"
#include "native/q7_native.h"

FakeSides fake;

namespace {

// The fake board's CPU never runs, so its bus is never reached.
uint32_t no_read(en_board_t *, uint32_t) { std::abort(); }
void no_write(en_board_t *, uint32_t, uint32_t) { std::abort(); }

uint8_t dpram[0x800];
// Only its address is used, as a non-null board handle.
char the_board;

}  // namespace

en_board_t *en_create(const uint8_t *, const uint8_t *) { return reinterpret_cast<en_board_t *>(&the_board); }
void en_destroy(en_board_t *) {}
void en_set_reset(en_board_t *, int level) { fake.reset_levels.push_back(level); }
int en_run(en_board_t *, int n) {
  fake.sound_cycles += n;
  fake.run_calls++;
  // Reports exactly the cycles asked for, with no overrun.
  return n;
}
uint32_t en_dpram_read8(en_board_t *, uint32_t i) { return i < sizeof dpram ? dpram[i] : 0xFFFFFFFF; }
void en_dpram_write8(en_board_t *, uint32_t i, uint8_t v) {
  if (i < sizeof dpram) dpram[i] = v;
}
en_board_t *en_cpu_active() { return nullptr; }
const en_bus_t en_cpu_bus = {no_read, no_read, no_read, no_write, no_write, no_write, no_write};
int en_audio_pending(en_board_t *) { return 0; }
int en_render(en_board_t *, int16_t *, int) { return 0; }
int tvn_prof_on = 0;
uint64_t tvn_prof_ns[8];
uint64_t tvn_prof_now() { return 0; }

int q7_native_verify_pending() {
  fake.verify_calls++;
  return fake.verify_stuck;
}
