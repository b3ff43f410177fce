// Looking up the bezel's BMP art: the working directory, the assets folders
// beside it and above it, then the executable's folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frontend/bezel_parts.h"

namespace tvn_bezel {
namespace {

// Anything larger is no side-panel art and would only cost memory.
bool art_size_ok(int64_t w, int64_t h) {
  const int64_t side = 16384, area = int64_t(64) << 20;
  return w <= side && h <= side && w * h <= area;
}

bool refuse_if_huge(const char *path, int64_t w, int64_t h) {
  if (art_size_ok(w, h)) return false;
  std::fprintf(stderr, "bezel art: %s refused, %lldx%lld is too large\n", path, (long long)w,
               (long long)h);
  return true;
}

// The image size from a BMP file header, read before SDL allocates the
// picture; 0 x 0 when the header is not one this knows.
void peek_bmp_size(std::FILE *f, int64_t &w, int64_t &h) {
  unsigned char hd[26] = {};
  w = h = 0;
  if (std::fread(hd, 1, sizeof hd, f) != sizeof hd || hd[0] != 'B' || hd[1] != 'M') return;
  auto le32 = [&](int at) {
    return int32_t(uint32_t(hd[at]) | uint32_t(hd[at + 1]) << 8 | uint32_t(hd[at + 2]) << 16 |
                   uint32_t(hd[at + 3]) << 24);
  };
  const int32_t info_size = le32(14);
  if (info_size == 12) {  // the oldest header has 16-bit sizes
    w = hd[18] | hd[19] << 8;
    h = hd[20] | hd[21] << 8;
  } else if (info_size >= 40) {
    w = std::llabs(int64_t(le32(18)));
    h = std::llabs(int64_t(le32(22)));  // negative for top-down rows
  }
}

// Loads one candidate path; false when it cannot be used.
bool load_one(const char *path, std::vector<uint32_t> &pixels, int &w, int &h) {
  std::FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  int64_t fw, fh;
  peek_bmp_size(f, fw, fh);
  std::fclose(f);
  if (refuse_if_huge(path, fw, fh)) return false;

  SDL_Surface *loaded = SDL_LoadBMP(path);
  if (!loaded) return false;
  SDL_Surface *s = SDL_ConvertSurface(loaded, SDL_PIXELFORMAT_ARGB8888);
  SDL_DestroySurface(loaded);
  if (!s) return false;
  if (s->w <= 0 || s->h <= 0 || refuse_if_huge(path, s->w, s->h)) {
    SDL_DestroySurface(s);
    return false;
  }
  pixels.assign(size_t(s->w) * s->h, 0);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&pixels[size_t(y) * s->w],
                static_cast<const uint8_t *>(s->pixels) + size_t(y) * s->pitch, size_t(s->w) * 4);
  w = s->w;
  h = s->h;
  std::fprintf(stderr, "bezel art: %s (%dx%d)\n", path, w, h);
  SDL_DestroySurface(s);
  return true;
}

}  // namespace

bool load_panel_pixels(const char *name, std::vector<uint32_t> &pixels, int &w, int &h) {
  std::string prefixes[6] = {"", "assets/", "../assets/", "../../assets/"};
  int count = 4;
  const char *base = SDL_GetBasePath();
  const size_t n = base ? std::strlen(base) : 0;
  if (n > 0 && (base[n - 1] == '/' || base[n - 1] == '\\')) {
    prefixes[count++] = base;
    prefixes[count++] = std::string(base) + "assets/";
  }
  for (int i = 0; i < count; ++i) {
    char path[1200];
    // A path cut to fit the buffer would name some other file: skip it.
    const int len = std::snprintf(path, sizeof path, "%s%s", prefixes[i].c_str(), name);
    if (len < 0 || size_t(len) >= sizeof path) continue;
    if (load_one(path, pixels, w, h)) return true;
  }
  return false;
}

}  // namespace tvn_bezel
