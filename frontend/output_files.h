// The files the headless runner writes: the picture as a binary PPM, the
// sound as a WAV file written as the run goes, and the profile of a verify
// run. Each replaces its file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/replace_file.h"

// Pixels with red in bits 31..24, green 23..16, blue 15..8. false, with errno
// telling why, when the file could not be written whole.
bool write_ppm(const char *path, const uint32_t *pixels, int width, int height);

// Interleaved 16-bit stereo at 48 kHz. The header goes first with its sizes
// open; finish() fills them in and puts the file in place. Every call gives
// false, with errno telling why, once the file could not be written.
class WavWriter {
 public:
  explicit WavWriter(const char *path);
  bool ok() const { return file_.ok(); }
  // Frames beyond what the header's 32-bit sizes can describe (about six
  // hours) are left out.
  bool add(const int16_t *samples, size_t frames);
  bool finish();

 private:
  FileReplacement file_;
  uint32_t data_bytes_ = 0;
  std::vector<uint8_t> bytes_;  // one block at a time
};

// The profile of the verify run, replacing the file at `path`. A run that
// verified nothing leaves a file already there as it is and says so. false,
// after a message, when the profile could not be written.
bool save_profile(const char *path);
