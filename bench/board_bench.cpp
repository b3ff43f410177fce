// Frames per second of the board running the test ROM's main program on the
// interpreter, with the sound board as it is and no video rendering, as a
// multiple of real time (58.94 frames per second), in thread CPU time.
// Spinning, it also gives the main CPU's instructions per second with the
// sound board detached (instructions counted by the hook in a separate run).
//
//   board_bench [ROMSET.zip] [FRAMES]
//
// With TVN_PROF set it also shows where the time went.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/cpu_time.h"
#include "board/q7.h"
#include "board/zelkan_en.h"
#include "cpu/m68k.h"
#include "tools/testrom/testrom.h"

namespace {

constexpr double REAL_FPS = 58.94;

double frames_per_second(q7_machine_t *m, int frames) {
  for (uint64_t &ns : tvn_prof_ns) ns = 0;
  const double t0 = thread_cpu_seconds();
  for (int i = 0; i < frames; i++) q7_run_frame(m);
  return frames / (thread_cpu_seconds() - t0);
}

uint64_t main_instructions;
void count_main_instruction(uint32_t) { main_instructions += en_cpu_active() == nullptr; }

// Main-CPU instructions per second of the spinning program alone: the sound
// board is detached for the count and for the timed frames.
double main_cpu_mips(q7_machine_t *m, int frames) {
  en_board_t *sound = m->sound;
  m->sound = nullptr;
  main_instructions = 0;
  m68k_set_instr_hook_callback(count_main_instruction);
  for (int i = 0; i < frames; i++) q7_run_frame(m);
  m68k_set_instr_hook_callback(nullptr);
  const double fps = frames_per_second(m, frames);
  m->sound = sound;
  return double(main_instructions) / frames * fps / 1e6;
}

void print_profile(int frames) {
  const char *names[] = {"main CPU", "inside en_run", "sound CPU", "audio sync", "ES5505", "ES5510"};
  std::printf("  us per frame:");
  for (int i = 0; i < 6; i++) std::printf("  %s %.1f", names[i], tvn_prof_ns[i] / 1e3 / frames);
  std::printf("\n");
}

}  // namespace

int main(int argc, char **argv) {
  const char *zip = argc > 1 ? argv[1] : TVN_TEST_ROMSET;
  int frames = argc > 2 ? std::atoi(argv[2]) : 1200;
  auto m = std::make_unique<q7_machine_t>();
  char err[256];
  if (q7_init(m.get(), zip, err, sizeof err) != 0) {
    std::fprintf(stderr, "board_bench: %s\n", err);
    return 1;
  }
  tvn_prof_on = std::getenv("TVN_PROF") != nullptr;
  for (int i = 0; i < 30; i++) q7_run_frame(m.get());  // boot

  // As built the main program sleeps in STOP once its frame's work is done;
  // spinning, it executes instructions all frame long, as a busy game does.
  struct Mode {
    const char *name;
    uint8_t spin;
  };
  for (Mode mode : {Mode{"sleeping between frames", 0}, Mode{"spinning all frame", 1}}) {
    m->wram[TR_SPIN - 0x400000] = mode.spin;
    q7_run_frame(m.get());
    double fps = frames_per_second(m.get(), frames);
    std::printf("board, main CPU %-24s %8.1f frames/s  %6.1fx real time\n", mode.name, fps,
                fps / REAL_FPS);
    if (tvn_prof_on) print_profile(frames);
  }
  std::printf("main CPU alone, spinning: %.1f M instructions/s\n", main_cpu_mips(m.get(), frames));
  q7_free(m.get());
  return 0;
}
