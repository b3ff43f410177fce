/*
 * Loads a BMP file whole, takes the header fields it needs from fixed offsets and unpacks the
 * pixels into 0xRRGGBB words from the top row down.
 */
#include "tests/shell2/bmp_file.h"

#include <cstdlib>

#include "tests/shell/scratch.h"

bool read_bmp(const std::string &path, Bmp *out) {
  const std::string f = read_file(path);
  // Reads a little-endian number. It does not check the range itself, so its callers rely on the
  // file size tests.
  auto le = [&](size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = v << 8 | uint8_t(f[at + size_t(i)]);
    return v;
  };
  if (f.size() < 54 || f.compare(0, 2, "BM") != 0) return false;
  const uint32_t data = le(10, 4), bits = le(28, 2), compression = le(30, 4);
  const int width = int(le(18, 4)), raw_height = int32_t(le(22, 4));
  const int height = std::abs(raw_height);
  // BI_BITFIELDS with the usual masks stores 32-bit pixels as BGRA too.
  if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3) || width <= 0)
    return false;
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and a pitch of 16.
  const size_t bpp = bits / 8, pitch = (size_t(width) * bpp + 3) / 4 * 4;
  if (f.size() < data + pitch * size_t(height)) return false;
  out->width = width;
  out->height = height;
  out->rgb.resize(size_t(width) * size_t(height));
  for (int y = 0; y < height; y++) {
    // A positive height means the bottom row is stored first, a negative one the top row.
    const size_t row = data + pitch * size_t(raw_height > 0 ? height - 1 - y : y);
    for (int x = 0; x < width; x++) {
      const size_t p = row + size_t(x) * bpp;
      out->rgb[size_t(y) * size_t(width) + size_t(x)] = le(p, 3);
    }
  }
  return true;
}
