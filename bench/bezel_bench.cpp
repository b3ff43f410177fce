// Cost of the bezel on the software renderer: one steady frame (backdrop,
// panels and scanline row cached, the live HUD drawn), one frame that
// rebuilds both side panels and the backdrop, and the pixel builders of a
// rebuild on their own.
#include <SDL3/SDL.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds per call of fn, over enough calls to fill about half a second.
template <class Fn>
double ms_per_call(Fn &&fn) {
  fn();  // warm up
  int n = 0;
  const auto start = Clock::now();
  double elapsed = 0;
  do {
    fn();
    ++n;
    elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  } while (elapsed < 500 && n < 10000);
  return elapsed / n;
}

GameTelemetry busy() {
  GameTelemetry tm;
  tm.up = tm.right = tm.button1 = tm.coin = true;
  tm.fps = 58.9f;
  tm.render_scale = 2;
  tm.hd = tm.native = tm.in_game = true;
  tm.frame = 3600;
  tm.score = 24850;
  tm.hiscore = 30000;
  tm.lives = 3;
  tm.area = 3;
  return tm;
}

void bench_output(int w, int h) {
  SDL_Surface *surface = SDL_CreateSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer *r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    std::fprintf(stderr, "software renderer: %s\n", SDL_GetError());
    return;
  }
  BezelRenderer bezel;
  BezelConfig cfg{true, true, true, 1};
  const SDL_FRect g = BezelRenderer::compute_game_rect(w, h, cfg, false);
  const GameTelemetry tm = busy();
  float t = 0;
  auto frame = [&] {
    bezel.render(r, w, h, g, tm, cfg, t += 0.017f, false);
    SDL_FlushRenderer(r);
  };
  const double steady = ms_per_call(frame);
  // Toggling the status strip changes the panel key: both panels rebuild.
  const double rebuilding = ms_per_call([&] {
    cfg.status = !cfg.status;
    frame();
  });

  const int pw = int(g.x + 0.5f);
  std::vector<uint32_t> px;
  const double procedural = ms_per_call([&] {
    bezel.bake_side_art(px, pw, h, true);
    bezel.bake_side_art(px, pw, h, false);
  });
  std::vector<uint32_t> art(512 * 1024);
  for (size_t i = 0; i < art.size(); ++i)
    art[i] = tvn_bezel::argb(int(i % 251), int(i / 512 % 256), 90);
  const float plate = BezelRenderer::hud_plate_height(float(pw), float(h));
  const double fitted = ms_per_call([&] {
    tvn_bezel::build_panel_texture(art, 512, 1024, pw, h, true, true, plate, px);
    tvn_bezel::build_panel_texture(art, 512, 1024, pw, h, false, true, plate, px);
  });

  std::printf(
      "%dx%d (panels %dx%d): render %.3f ms/frame, with panel rebuild %.3f ms "
      "(rebuild %.3f ms); builders for both panels: procedural %.3f ms, fitted 512x1024 "
      "art %.3f ms\n",
      w, h, pw, h, steady, rebuilding, rebuilding - steady, procedural, fitted);
  SDL_DestroyRenderer(r);
  SDL_DestroySurface(surface);
}

}  // namespace

int main() {
  bench_output(1920, 1080);
  bench_output(3440, 1440);
  return 0;
}
