// The sound board alone: its CPU running the test ROM set's sound program,
// 32 voices playing, the 160-instruction effects program loaded. Prints how
// many times faster than real time it runs on one core (the DSP work
// inline), with the DSP worker thread, what the ES5505 and the ES5510 cost
// per emulated second, and the ES5510's time per instruction on its own.
//
//   sound_bench [seconds]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "board/en_board.h"
#include "tests/sound/sound_host.h"
#include "tools/testrom/sound_map.h"

namespace {

constexpr int kStep = 939;              // sound cycles per main-CPU slice
constexpr uint64_t kSecond = 15238090;  // sound cycles

// Processor time of the process. With the DSP work inline only one thread
// works, and a busy machine does not blur the figure as wall time does.
double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Bench {
  en_board_t *b = nullptr;
  std::vector<int16_t> block = std::vector<int16_t>(2 * 4096);

  explicit Bench(const char *audio_thread) {
    setenv("TVN_AUDIO_THREAD", audio_thread, 1);
    const sound_roms_t &roms = test_sound_roms();
    if (!roms.sound) return;
    b = en_create(roms.sound, roms.samples);
    en_set_reset(b, 0);
    run(kSecond / 100);
    for (int v = 0; v < 32; v++) {
      en_dpram_write8(b, TR_SND_KIND, static_cast<uint8_t>(v & 3));
      en_dpram_write8(b, TR_SND_PAIR, static_cast<uint8_t>(v & 3));
      en_dpram_write8(b, TR_SND_FC, static_cast<uint8_t>(2 + v % 5));
      en_dpram_write8(b, TR_SND_FC + 1, static_cast<uint8_t>(v * 37));
      en_dpram_write8(b, TR_SND_LVOL, 0x90);
      en_dpram_write8(b, TR_SND_RVOL, 0x90);
      command(TR_OP_PLAY, v);
    }
    command(TR_OP_DSP_LOAD, TR_DSP_FULL);
  }
  ~Bench() { en_destroy(b); }

  void command(int op, int voice) {
    en_dpram_write8(b, TR_SND_OP, static_cast<uint8_t>(op));
    en_dpram_write8(b, TR_SND_VOICE, static_cast<uint8_t>(voice));
    en_dpram_write8(b, TR_SND_SEQ, static_cast<uint8_t>(en_dpram_read8(b, TR_SND_SEQ) + 1));
    while (en_dpram_read8(b, TR_SND_DONE) != en_dpram_read8(b, TR_SND_SEQ)) run(kSecond / 1000);
  }
  // As the machine does: sound in slices, the ring drained once per video frame.
  void run(uint64_t cycles) {
    uint64_t frame = 0;
    for (uint64_t t = 0; t < cycles; t += kStep) {
      en_run(b, kStep);
      if ((frame += kStep) >= 258536) {
        frame = 0;
        en_render(b, block.data(), 4096);
      }
    }
    en_render(b, block.data(), 4096);
  }
  // Wall-clock seconds for `seconds` of sound time.
  double time(double seconds) {
    uint64_t t0 = tvn_prof_now();
    run(static_cast<uint64_t>(seconds * kSecond));
    return static_cast<double>(tvn_prof_now() - t0) * 1e-9;
  }
  // The same in processor seconds.
  double cpu_time(double seconds) {
    double t0 = cpu_seconds();
    run(static_cast<uint64_t>(seconds * kSecond));
    return cpu_seconds() - t0;
  }
};

// Passes of the board's loaded effects program over changing inputs, on a
// copy of the chip; processor nanoseconds per instruction.
double es5510_ns_per_instruction(const es5510_t &loaded) {
  std::unique_ptr<es5510_t> d(new es5510_t(loaded));
  constexpr int kPasses = 100000;
  uint64_t instructions = 0;
  double t0 = cpu_seconds();
  for (int k = 0; k < kPasses; k++) {
    for (int c = 0; c < 6; c++) d->ser[c] = static_cast<int16_t>((k * 997 + c * 4099) & 0x3FFF);
    es5510_run_frame(d.get());
    instructions += d->pipe.pc;
  }
  return (cpu_seconds() - t0) * 1e9 / static_cast<double>(instructions);
}

}  // namespace

int main(int argc, char **argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  if (seconds <= 0) seconds = 20.0;

  Bench inline_dsp("0");
  if (!inline_dsp.b) {
    std::fprintf(stderr, "sound_bench: cannot load the test ROM set\n");
    return 1;
  }
  int playing = 0;
  for (const es5505_voice_t &v : inline_dsp.b->es5505.voice) playing += !(v.cr & ES5505_CR_STOP);
  const double cpu = inline_dsp.cpu_time(seconds);
  std::printf("sound board, one core:   %6.1fx real time (%d voices, %.0f s emulated)\n", seconds / cpu, playing,
              seconds);

  // Profiled again for the share of each chip (the clock reads cost a little).
  tvn_prof_on = 1;
  for (uint64_t &ns : tvn_prof_ns) ns = 0;
  double wall = inline_dsp.time(seconds);
  tvn_prof_on = 0;
  const double es5505 = tvn_prof_ns[4] * 1e-9, es5510 = tvn_prof_ns[5] * 1e-9;
  auto per_second = [&](const char *what, double s) {
    std::printf("  %-40s %7.2f ms per emulated second\n", what, s * 1e3 / seconds);
  };
  per_second("ES5505, 32 voices", es5505);
  per_second("ES5510, 160 instructions, with mixing", es5510);
  per_second("the rest: sound CPU, bus, queue", wall - es5505 - es5510);
  std::printf("ES5510 alone:            %6.2f ns per instruction\n",
              es5510_ns_per_instruction(inline_dsp.b->es5510));

  Bench threaded("1");
  if (threaded.b->has_worker) {
    wall = threaded.time(seconds);
    std::printf("sound board, DSP worker: %6.1fx real time\n", seconds / wall);
  }
  return 0;
}
