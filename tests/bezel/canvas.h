// Off-screen drawing for the bezel's tests: an SDL software renderer on a
// surface (no window or display needed), and small BMP files in a scratch
// folder for the art lookup.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frontend/bezel_parts.h"

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  SDL_Renderer *renderer() const { return renderer_; }
  void clear(tvn_bezel::Rgb c);
  void fill(const SDL_FRect &rect, tvn_bezel::Rgb c);
  // The drawn pixel (everything queued is drawn first).
  tvn_bezel::Rgb at(int x, int y);
  uint32_t word(int x, int y);
  // Every pixel, row by row, as ARGB words.
  std::vector<uint32_t> words();
  bool save_bmp(const std::string &path);

 private:
  SDL_Surface *surface_ = nullptr;
  SDL_Renderer *renderer_ = nullptr;
};

// A fresh folder under the build tree, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder &) = delete;
  ScratchFolder &operator=(const ScratchFolder &) = delete;
  const std::filesystem::path &path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs from inside a folder, going back at the end.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path &dir);
  ~InFolder();

 private:
  std::filesystem::path previous_;
};

// Writes a w x h BMP whose pixel (x, y) is colour(x, y); makes its folder.
using PixelFn = std::function<tvn_bezel::Rgb(int x, int y)>;
void write_bmp(const std::filesystem::path &path, int w, int h, const PixelFn &colour);

inline bool near(tvn_bezel::Rgb a, tvn_bezel::Rgb b, int tol = 1) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
std::string str(tvn_bezel::Rgb c);
