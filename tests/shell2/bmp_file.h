// Reading back the BMP pictures the windowed program saves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bmp {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row from the top

  uint32_t at(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// False unless the file is an uncompressed 24- or 32-bit BMP of the size its
// header gives.
bool read_bmp(const std::string &path, Bmp *out);
