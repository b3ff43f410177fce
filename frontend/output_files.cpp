#include "frontend/output_files.h"

#include <cstdio>

namespace {

// Both formats end with a close whose failure also means a lost file.
bool finish(FILE *f, bool written) { return std::fclose(f) == 0 && written; }

void put_le(std::vector<uint8_t> &out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) out.push_back(uint8_t(v >> (8 * i)));
}

void put_tag(std::vector<uint8_t> &out, const char *tag) {
  for (; *tag; tag++) out.push_back(uint8_t(*tag));
}

}  // namespace

bool write_ppm(const char *path, const uint32_t *pixels, int width, int height) {
  FILE *f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fprintf(f, "P6\n%d %d\n255\n", width, height) > 0;
  std::vector<uint8_t> row(size_t(width) * 3);
  for (int y = 0; y < height && ok; y++) {
    for (int x = 0; x < width; x++) {
      uint32_t p = pixels[size_t(y) * width + x];
      row[3 * x] = uint8_t(p >> 24);
      row[3 * x + 1] = uint8_t(p >> 16);
      row[3 * x + 2] = uint8_t(p >> 8);
    }
    ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
  }
  return finish(f, ok);
}

bool write_wav(const char *path, const std::vector<int16_t> &samples) {
  FILE *f = std::fopen(path, "wb");
  if (!f) return false;
  const uint32_t data_bytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  put_tag(out, "RIFF");
  put_le(out, 36 + data_bytes, 4);
  put_tag(out, "WAVEfmt ");
  put_le(out, 16, 4);      // format block size
  put_le(out, 1, 2);       // PCM
  put_le(out, 2, 2);       // channels
  put_le(out, 48000, 4);   // frames per second
  put_le(out, 192000, 4);  // bytes per second
  put_le(out, 4, 2);       // bytes per frame
  put_le(out, 16, 2);      // bits per sample
  put_tag(out, "data");
  put_le(out, data_bytes, 4);
  for (int16_t s : samples) put_le(out, uint16_t(s), 2);
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return finish(f, ok);
}
