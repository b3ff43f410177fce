#include "tests/shell/picture_files.h"

#include <cstdio>

#include "tests/shell/scratch.h"

uint32_t Ppm::at(int x, int y) const {
  size_t i = (size_t(y) * width + x) * 3;
  return uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
}

bool read_ppm(const std::string &path, Ppm *out) {
  const std::string bytes = read_file(path);
  // A format's white space would also swallow pixel bytes: the single
  // newline after 255 is matched by hand.
  int header = 0;
  if (std::sscanf(bytes.c_str(), "P6\n%d %d\n255%n", &out->width, &out->height, &header) != 2 ||
      header == 0 || bytes[size_t(header)] != '\n')
    return false;
  out->rgb.assign(bytes.begin() + header + 1, bytes.end());
  return out->rgb.size() == size_t(out->width) * out->height * 3;
}
