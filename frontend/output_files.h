// The files the headless runner writes: the picture as a binary PPM and the
// sound as a WAV file.
#pragma once

#include <cstdint>
#include <vector>

// Pixels with red in bits 31..24, green 23..16, blue 15..8. false, with errno
// telling why, when the file could not be written whole.
bool write_ppm(const char *path, const uint32_t *pixels, int width, int height);

// Interleaved 16-bit stereo at 48 kHz. false when not written whole.
bool write_wav(const char *path, const std::vector<int16_t> &samples);
