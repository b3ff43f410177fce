// Reading back the files the headless runner writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Ppm {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // row by row from the top, 3 bytes a pixel

  // 0xRRGGBB of pixel (x, y).
  uint32_t at(int x, int y) const;
};

// False when the file is not a binary PPM of 8-bit samples whose pixel data
// has exactly the size its header gives.
bool read_ppm(const std::string &path, Ppm *out);
