/*
 * Gives the bezel tests pixels they can read back and files they can discard. A Canvas draws
 * through a software renderer into its own ARGB surface, and reading or saving first flushes the
 * queued drawing. Scratch folders and changes of folder last as long as their objects, while
 * write_bmp fills a surface from a colour function and saves it.
 */
#include "tests/bezel/canvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Canvas::Canvas(int w, int h) {
  surface_ = SDL_CreateSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // A failed surface leaves renderer_ null as well, so this one check reports either failure.
  if (!renderer_) ADD_FAILURE() << "software renderer: " << SDL_GetError();
}

Canvas::~Canvas() {
  // The renderer draws into the surface, so it must go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_DestroySurface(surface_);
}

void Canvas::clear(tvn_bezel::Rgb c) {
  SDL_SetRenderDrawColor(renderer_, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255);
  SDL_RenderClear(renderer_);
}

void Canvas::fill(const SDL_FRect &rect, tvn_bezel::Rgb c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255);
  SDL_RenderFillRect(renderer_, &rect);
}

uint32_t Canvas::word(int x, int y) {
  SDL_FlushRenderer(renderer_);
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
    ADD_FAILURE() << "pixel " << x << "," << y << " is off the canvas";
    return 0;
  }
  // Rows lie pitch bytes apart, which may be more than four times the width, so the row is found
  // in bytes.
  const auto *row = static_cast<const uint8_t *>(surface_->pixels) + size_t(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t *>(row)[x];
}

std::vector<uint32_t> Canvas::words() {
  SDL_FlushRenderer(renderer_);
  std::vector<uint32_t> all(size_t(surface_->w) * size_t(surface_->h));
  for (int y = 0; y < surface_->h; y++) {
    const auto *row = static_cast<const uint8_t *>(surface_->pixels) + size_t(y) * surface_->pitch;
    std::memcpy(&all[size_t(y) * size_t(surface_->w)], row, size_t(surface_->w) * 4);
  }
  return all;
}

tvn_bezel::Rgb Canvas::at(int x, int y) { return tvn_bezel::rgb_of(word(x, y)); }

bool Canvas::save_bmp(const std::string &path) {
  SDL_FlushRenderer(renderer_);
  return SDL_SaveBMP(surface_, path.c_str());
}

ScratchFolder::ScratchFolder() {
  // The process number separates test programs running at once, the serial the folders of one
  // process.
  static std::atomic<int> serial{0};
  path_ = std::filesystem::path(TVN_BUILD_DIR) / "bezel-scratch" /
          (std::to_string(getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // A failed removal is ignored instead of being thrown from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

InFolder::InFolder(const std::filesystem::path &dir) : previous_(std::filesystem::current_path()) {
  // The current folder is process-wide; an InFolder declared after its ScratchFolder goes back
  // before that folder is removed.
  std::filesystem::current_path(dir);
}

InFolder::~InFolder() { std::filesystem::current_path(previous_); }

void write_bmp(const std::filesystem::path &path, int w, int h, const PixelFn &colour) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  SDL_Surface *s = SDL_CreateSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  for (int y = 0; y < h; ++y) {
    auto *row =
        reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      const tvn_bezel::Rgb c = colour(x, y);
      row[x] = tvn_bezel::argb(c.r, c.g, c.b);
    }
  }
  EXPECT_TRUE(SDL_SaveBMP(s, path.string().c_str())) << SDL_GetError();
  SDL_DestroySurface(s);
}

std::string str(tvn_bezel::Rgb c) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%d, %d, %d)", c.r, c.g, c.b);
  return buf;
}
