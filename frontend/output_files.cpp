/*
 * Writes a run's results through FileReplacement, whose commit() comes last and only after the
 * writes before it succeeded. The picture goes out row by row. The sound starts with a header for
 * zero bytes, grows block by block while data_bytes_ keeps the total, and gets its real header at
 * the end. The profile is saved by the native layer itself, and only its statistics are looked at
 * here.
 */
#include "frontend/output_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "native/q7_native.h"

namespace {

constexpr uint32_t kWavHeaderBytes = 44;
// The RIFF size field holds 36 + data, so the data stops at the last multiple of 4 that keeps the
// sum within 32 bits: 4294967256, giving 4294967292.
constexpr uint32_t kWavMaxDataBytes = (UINT32_MAX - 36) / 4 * 4;

// Lowest byte first whatever the host's byte order, as WAV requires.
void put_le(uint8_t *out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) out[i] = uint8_t(v >> (8 * i));
}

// The RIFF header of `data_bytes` bytes of 48 kHz 16-bit stereo.
void wav_header(uint8_t (&h)[kWavHeaderBytes], uint32_t data_bytes) {
  std::memcpy(h, "RIFF", 4);
  put_le(h + 4, 36 + data_bytes, 4);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  put_le(h + 16, 16, 4);      // format block size
  put_le(h + 20, 1, 2);       // PCM
  put_le(h + 22, 2, 2);       // channels
  put_le(h + 24, 48000, 4);   // frames per second
  put_le(h + 28, 192000, 4);  // bytes per second
  put_le(h + 32, 4, 2);       // bytes per frame
  put_le(h + 34, 16, 2);      // bits per sample
  std::memcpy(h + 36, "data", 4);
  put_le(h + 40, data_bytes, 4);
}

}  // namespace

bool write_ppm(const char *path, const uint32_t *pixels, int width, int height) {
  FileReplacement f(path);
  char header[64];
  const int header_size = std::snprintf(header, sizeof header, "P6\n%d %d\n255\n", width, height);
  bool ok = f.write(header, size_t(header_size));
  std::vector<uint8_t> row(size_t(width) * 3);
  for (int y = 0; y < height && ok; y++) {
    for (int x = 0; x < width; x++) {
      uint32_t p = pixels[size_t(y) * width + x];
      row[3 * x] = uint8_t(p >> 24);
      row[3 * x + 1] = uint8_t(p >> 16);
      row[3 * x + 2] = uint8_t(p >> 8);
    }
    ok = f.write(row.data(), row.size());
  }
  return ok && f.commit();
}

WavWriter::WavWriter(const char *path) : file_(path) {
  uint8_t header[kWavHeaderBytes];
  wav_header(header, 0);
  file_.write(header, sizeof header);
}

bool WavWriter::add(const int16_t *samples, size_t frames) {
  // data_bytes_ grows in whole frames up to the limit, so the subtraction cannot wrap; at the
  // limit n is 0 and an empty block is written.
  const size_t n = std::min(frames, size_t(kWavMaxDataBytes - data_bytes_) / 4);
  bytes_.resize(4 * n);
  for (size_t i = 0; i < 2 * n; i++) put_le(&bytes_[2 * i], uint16_t(samples[i]), 2);
  data_bytes_ += uint32_t(bytes_.size());
  return file_.write(bytes_.data(), bytes_.size());
}

bool WavWriter::finish() {
  uint8_t header[kWavHeaderBytes];
  wav_header(header, data_bytes_);
  // Overwrites the placeholder header in place; a failure here skips the commit.
  return file_.write_at(0, header, sizeof header) && file_.commit();
}

bool save_profile(const char *path) {
  tvn_native_stats_t stats;
  q7_native_stats(&stats);
  std::error_code ec;
  // With nothing verified but no file at `path`, the save still goes ahead. The error_code
  // overload keeps exists() from throwing.
  if (stats.verified == 0 && std::filesystem::exists(path, ec)) {
    std::fprintf(stderr, "nothing verified: profile %s left as it is\n", path);
    return true;
  }
  // The measurements of a verify run exist nowhere else: losing them fails the run.
  if (q7_native_profile_save(path) == 0) return true;
  std::fprintf(stderr, "cannot write profile %s\n", path);
  return false;
}
