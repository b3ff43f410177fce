/*
 * Runs the board for a fixed number of frames without a window, as fast as it will go, and writes
 * the final picture as a PPM. Each frame applies the scripted presses, steps the board and stores
 * its sprites, then optionally times a render and appends sound to a WAV. Profiling and benchmark
 * figures go to stderr after the loop, before the picture is written. Failure to write the sound,
 * picture or profile gives exit code 1.
 */
#include "frontend/headless.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "board/q7.h"
#include "board/zelkan_en.h"
#include "frontend/audio_blocks.h"
#include "frontend/environment.h"
#include "frontend/output_files.h"
#include "frontend/text_number.h"
#include "frontend/video_view.h"
#include "native/q7_native.h"

namespace {

// Render timings of TVN_BENCH, from frame 300 on.
struct RenderBench {
  static constexpr int kFirstFrame = 300;
  std::vector<uint32_t> frame;
  int count = 0;
  double sum_ms = 0, max_ms = 0;

  // The frame buffer must already be sized for this scale; only the render call lies between the
  // two clock readings.
  void time(const q7v_view_t &view, int scale) {
    auto start = std::chrono::steady_clock::now();
    q7v_render(&view, frame.data(), scale);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    count++;
    sum_ms += ms;
    max_ms = std::max(max_ms, ms);
  }
};

size_t frame_pixels(int scale) { return size_t(320 * scale) * size_t(224 * scale); }

void report_wav_lost(const char *path) {
  std::fprintf(stderr, "cannot write WAV %s: %s\n", path, std::strerror(errno));
}

}  // namespace

// At least two arguments, the frame count and the output path, must follow the one at the given
// index.
HeadlessArgs headless_args(int argc, char **argv, int index) {
  HeadlessArgs a;
  a.frames = text_to_int(argv[index + 1]);
  a.output = argv[index + 2];
  // The scale is optional, so an argument starting with a dash is left alone as another option. A
  // number outside 1 to 4 keeps the default.
  if (index + 3 < argc && argv[index + 3][0] != '-') {
    int s = text_to_int(argv[index + 3]);
    if (s >= 1 && s <= 4) a.scale = s;
  }
  // Searches the whole command line but stops before the last argument, so a value always follows
  // the match. If the option is repeated, the last one wins.
  for (int i = 1; i < argc - 1; i++)
    if (std::strcmp(argv[i], "--wav") == 0) a.wav = argv[i + 1];
  return a;
}

int run_headless(q7_machine_t *m, const HeadlessArgs &args, const PressList &presses,
                 const NativeOptions &native) {
  const int lag = sprite_lag();
  SpriteHistory history;
  RenderBench bench;
  const bool benching = env_set("TVN_BENCH");
  if (benching) bench.frame.resize(frame_pixels(args.scale));
  tvn_prof_on = env_set("TVN_PROF") ? 1 : 0;
  const uint64_t t0 = tvn_prof_now();

  // The sound goes to the file frame by frame; a WAV that cannot be written
  // ends the run.
  std::optional<WavWriter> wav;
  // Without a WAV path the writer stays empty, and the later tests of it skip all sound output.
  if (args.wav && !wav.emplace(args.wav).ok()) {
    report_wav_lost(args.wav);
    return 1;
  }
  std::vector<int16_t> block;
  AudioBlocks blocks;
  for (int f = 0; f < args.frames; f++) {
    InputWords in;
    // Presses are looked up by frame number, counted from 0, so they land on the same frames
    // however fast the run goes.
    apply_presses(presses, f, in);
    m->in_buttons = in.buttons;
    m->in_dirs = in.dirs;
    m->in_system = in.system;
    q7_run_frame(m);
    // Needed even when not benchmarking, because the final picture draws sprites from this
    // history.
    history.push(m->spr);

    if (benching && f >= RenderBench::kFirstFrame)
      bench.time(board_view(*m, history.lagged(lag)), args.scale);
    // Reports after each full 3600 frames, first when f is 3599.
    if (env_set("TVN_AUDIO_PENDING") && f % 3600 == 3599)
      std::fprintf(stderr, "frame %d: sound ring pending %d, cycles/frame %.1f\n", f + 1,
                   q7_audio_pending(m), double(m->total_cycles) / (f + 1));
    if (wav) {
      const int n = blocks.next();
      // Frames the ring could not give stay silent.
      block.assign(2 * size_t(n), 0);
      q7_audio_render(m, block.data(), n);
      // Writes the full block even if the ring gave less, so the length of the sound follows the
      // number of frames run.
      if (!wav->add(block.data(), size_t(n))) {
        report_wav_lost(args.wav);
        return 1;
      }
    }
  }
  // Finishing can fail even though each block was accepted, so its result is checked as well.
  if (wav && !wav->finish()) {
    report_wav_lost(args.wav);
    return 1;
  }
  if (tvn_prof_on) {
    // A run of no frames reports zeros rather than dividing by zero.
    auto per_frame = [&](double ns) { return ns / 1e6 / std::max(args.frames, 1); };
    std::fprintf(stderr,
                 "prof per frame (ms): main CPU %.2f | en_run %.2f (sound CPU %.2f, sync_audio "
                 "%.2f = ES5505 %.2f + ES5510 %.2f) | total frame loop %.2f\n",
                 per_frame(tvn_prof_ns[0]), per_frame(tvn_prof_ns[1]), per_frame(tvn_prof_ns[2]),
                 per_frame(tvn_prof_ns[3]), per_frame(tvn_prof_ns[4]), per_frame(tvn_prof_ns[5]),
                 per_frame(double(tvn_prof_now() - t0)));
  }
  if (benching && bench.count > 0)
    std::fprintf(stderr, "render x%d: %d frames, avg %.2f ms, max %.2f ms\n", args.scale,
                 bench.count, bench.sum_ms / bench.count, bench.max_ms);

  // Rendered afresh from the machine's last state, with the same sprite lag as the timed renders,
  // whether or not a benchmark ran.
  std::vector<uint32_t> picture(frame_pixels(args.scale));
  q7v_view_t view = board_view(*m, history.lagged(lag));
  q7v_render(&view, picture.data(), args.scale);
  if (!write_ppm(args.output, picture.data(), 320 * args.scale, 224 * args.scale)) {
    std::perror("open output");
    return 1;
  }

  if (native.report) q7_native_report(stdout);
  // A lost profile does not return at once: the machine is still freed, and the failure shows only
  // in the exit code.
  const bool profile_lost = native.profile_out && !save_profile(native.profile_out->c_str());
  q7_free(m);
  return profile_lost ? 1 : 0;
}
