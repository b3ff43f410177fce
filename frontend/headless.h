// The headless runner: plays frames with scripted presses and no window, then
// writes the last picture as a PPM and, when asked, the sound as a WAV file.
#pragma once

#include "frontend/native_options.h"
#include "frontend/press.h"

struct q7_machine_t;

struct HeadlessArgs {
  int frames = 0;
  const char *output = nullptr;  // the PPM picture
  int scale = 1;                 // 1..4
  const char *wav = nullptr;     // absent: the sound board's ring is not read
};

// The arguments after "--headless" at `index` (at least two follow it) and
// the last "--wav" that has a value.
HeadlessArgs headless_args(int argc, char **argv, int index);

// Runs the board `m`, built and set up, and frees it; returns the exit code.
int run_headless(q7_machine_t *m, const HeadlessArgs &args, const PressList &presses,
                 const NativeOptions &native);
