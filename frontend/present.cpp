/*
 * Runs one presentation pass after another on the main thread. pass() first brings the texture in
 * line with the settings, then takes a finished frame if there is one, and may return early when
 * nothing needs drawing. Otherwise it clears the output, works out the game rectangle, draws
 * bezel, game, overlays and menu in layers, and presents. Settings changes flow to the other side
 * through shared_, telemetry and timing come back under their own mutexes, and period_ gathers the
 * times of each step.
 */
#include "frontend/present.h"

#include <algorithm>

#include "frontend/async_render.h"
#include "frontend/emu_thread.h"
#include "frontend/settings.h"
#include "frontend/texture_format.h"
#include "frontend/version.h"

namespace {

double ms_since(uint64_t t0) { return double(SDL_GetTicksNS() - t0) / 1e6; }

void add_time(double ms, double &sum, double &max) {
  sum += ms;
  max = std::max(max, ms);
}

}  // namespace

GameTextureFormat game_texture_format(SDL_Renderer *renderer) {
  static constexpr GameTextureFormat kOrders[] = {
      {SDL_PIXELFORMAT_RGBA8888, FrameOrder::rgba}, {SDL_PIXELFORMAT_RGBX8888, FrameOrder::rgba},
      {SDL_PIXELFORMAT_ARGB8888, FrameOrder::argb}, {SDL_PIXELFORMAT_XRGB8888, FrameOrder::argb},
      {SDL_PIXELFORMAT_ABGR8888, FrameOrder::abgr}, {SDL_PIXELFORMAT_XBGR8888, FrameOrder::abgr},
      {SDL_PIXELFORMAT_BGRA8888, FrameOrder::bgra}, {SDL_PIXELFORMAT_BGRX8888, FrameOrder::bgra},
  };
  // The renderer's list is the outer loop, so its order decides and not the order of kOrders.
  for (const SDL_PixelFormat listed : texture_formats(renderer))
    for (const GameTextureFormat &f : kOrders)
      if (f.format == listed) return f;
  return kOrders[0];  // the renderer converts
}

// Fits the width first and falls back to the height when that is too tall. For 1920x1080 at 4:3,
// the full width would need 1440 lines, so the result is 1440x1080 at x = 240.
SDL_FRect fit_game_rect(int w, int h, int aspect, bool rotated) {
  const float fw = float(w), fh = float(h);
  if (aspect == 2) return {0, 0, fw, fh};
  float r = aspect == 1 ? 320.0f / 224.0f : 4.0f / 3.0f;
  if (rotated) r = 1 / r;
  float rw = fw, rh = fw / r;
  if (fw / r > fh) {
    rw = r * fh;
    rh = fh;
  }
  // Whole multiples replace the fitted size: 1920x1080 allows min(6, 4) = 4, which gives 1280x896
  // at (320, 92). An output smaller than one game picture has n = 0 and keeps the fitted, shrunken
  // rectangle.
  if (aspect == 1) {
    const int n = rotated ? std::min(w / 224, h / 320) : std::min(w / 320, h / 224);
    if (n >= 1) {
      rw = float((rotated ? 224 : 320) * n);
      rh = float((rotated ? 320 : 224) * n);
    }
  }
  return {(fw - rw) / 2, (fh - rh) / 2, rw, rh};
}

std::array<SDL_FPoint, 4> rotated_corners(const SDL_FRect &r, int rotation) {
  // The rectangle's corners clockwise from the top-left; each quarter turn
  // moves the picture's top-left one corner on.
  const SDL_FPoint ring[4] = {
      {r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  // The double remainder brings negative angles into 0..359: -90 becomes 270, quarter 3. With 90
  // the texture's (0,0) lands on the top-right corner.
  const int quarter = ((rotation % 360 + 360) % 360) / 90;
  return {ring[quarter % 4], ring[(quarter + 1) % 4], ring[(quarter + 2) % 4],
          ring[(quarter + 3) % 4]};
}

Presenter::Presenter(SDL_Window *window, SDL_Renderer *renderer, GameTextureFormat format,
                     AsyncRender &render, EmuShared &shared, SharedTelemetry &telemetry,
                     EmuStats &stats, const Diagnostics &diagnostics)
    : window_(window),
      renderer_(renderer),
      format_(format),
      render_(render),
      shared_(shared),
      telemetry_(telemetry),
      stats_(stats),
      diagnostics_(diagnostics) {}

// The texture belongs to the renderer, so the renderer has to outlive this object.
Presenter::~Presenter() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void Presenter::update_texture(const Settings &s) {
  const int e = effective_scale(s.render_scale, s.hd_textures);
  // texture_scale_ starts at 0, so the first pass comes through here and creates the texture
  // before anything draws it.
  if (e != texture_scale_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, format_.format, SDL_TEXTUREACCESS_STREAMING, 320 * e,
                                 224 * e);
    // The picture is opaque: copied, not blended, which the software
    // renderer does several times faster.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Opaque black in RGBA order, then reordered to the texture's format; it covers the time until
    // a frame of the new scale arrives. The pitch below is 320 * e pixels of 4 bytes.
    std::vector<uint32_t> black(size_t(320 * e) * size_t(224 * e), 0x000000FFu);
    reorder_frame(black.data(), black.size(), format_.order);
    SDL_UpdateTexture(texture_, nullptr, black.data(), 1280 * e);
    texture_scale_ = e;
  } else if (s.hd_textures == texture_hd_) {
    return;
  }
  texture_hd_ = s.hd_textures;
  shared_.render_scale = s.render_scale;
  shared_.hd = s.hd_textures;
  shared_.rerender = true;
}

GameTelemetry Presenter::hud_telemetry(const PresentPass &p) {
  GameTelemetry t;
  {
    // The inner block releases this mutex before the statistics mutex is taken, so the two are
    // never held together.
    std::lock_guard<std::mutex> lock(telemetry_.mutex);
    t = telemetry_.value;
  }
  t.fps = float(p.fps);
  t.render_scale = p.settings.render_scale;
  t.hd = p.settings.hd_textures;
  t.render_ms = float(render_.render_ms());
  std::lock_guard<std::mutex> lock(stats_.mutex);
  const AudioStats &a = stats_.audio;
  // The average is 0 until the first block is counted, which avoids a division by zero.
  t.audio_ms = a.blocks ? float(a.sum_ms / double(a.blocks)) : 0.0f;
  const EmuTiming &e = stats_.timing;
  t.emu_ms = e.count ? float(e.sum_ms / double(e.count)) : 0.0f;
  return t;
}

void Presenter::draw_game(const SDL_FRect &rect, int rotation) {
  const int rot = (rotation % 360 + 360) % 360;
  if (rot == 0) {
    SDL_RenderTexture(renderer_, texture_, nullptr, &rect);
    return;
  }
  const std::array<SDL_FPoint, 4> at = rotated_corners(rect, rot);
  // Texture corners in the order rotated_corners() returns its points; the two triangles below
  // share the diagonal from corner 0 to corner 2.
  static constexpr SDL_FPoint kTex[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int k = 0; k < 4; k++) v[k] = {at[k], {1, 1, 1, 1}, kTex[k]};
  static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer_, texture_, v, 4, kIndices, 6);
}

void Presenter::draw_overlays(const PresentPass &p, int h, SDL_FPoint fps_at) {
  const int s = h >= 360 ? h / 360 : 1;
  SDL_SetRenderScale(renderer_, float(s), float(s));
  // Counts drawn passes, not time: passes that return early in pass() leave it alone.
  if (notice_ > 0) {
    notice_--;
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderDebugText(renderer_, 4, float(h / s - 12),
                        "Requires your own original copy of Skyrend (ROM not included)");
  }
  if (p.settings.show_fps) {
    const char *name = SDL_GetRendererName(renderer_);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 0, 255);
    SDL_RenderDebugTextFormat(renderer_, fps_at.x / float(s) + 4, fps_at.y / float(s) + 4,
                              "%.1f fps %s%s%s", p.fps, name ? name : "",
                              p.settings.hd_textures ? " HD" : "",
                              p.settings.audio_remaster ? " RMST" : "");
  }
  // Back to 1, since the menu and the next pass work in output pixels.
  SDL_SetRenderScale(renderer_, 1, 1);
}

bool Presenter::pass(const PresentPass &p, bool &quit) {
  const Settings &s = p.settings;
  update_texture(s);

  int scale = 0;
  if (render_.take(frame_, scale)) {
    const uint64_t t0 = SDL_GetTicksNS();
    // A frame of an older scale is dropped.
    if (scale == texture_scale_) SDL_UpdateTexture(texture_, nullptr, frame_.data(), 1280 * scale);
    // Counted for a dropped frame too, as are `taken` and the render time.
    add_time(ms_since(t0), period_.upload_sum, period_.upload_max);
    period_.taken++;
    add_time(render_.render_ms(), period_.render_sum, period_.render_max);
  } else if (!p.menu.open && p.may_idle && !p.paused) {
    SDL_Delay(1);
    return false;
  }

  SDL_SetTextureScaleMode(texture_, s.linear ? SDL_SCALEMODE_LINEAR : SDL_SCALEMODE_NEAREST);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int w = 0, h = 0;
  SDL_GetCurrentRenderOutputSize(renderer_, &w, &h);
  if (w < 1 || h < 1) SDL_GetWindowSize(window_, &w, &h);

  const BezelConfig config{s.bezel, s.bezel_controls, s.bezel_status, s.scanlines};
  const bool rotated = s.rotation == 90 || s.rotation == 270;
  const bool bezel_active = BezelRenderer::is_active(w, h, config, rotated);
  const SDL_FRect rect = bezel_active ? BezelRenderer::compute_game_rect(w, h, config, rotated)
                                      : fit_game_rect(w, h, s.aspect, rotated);
  const GameTelemetry hud = hud_telemetry(p);
  // The cabinet art of the rotated layout lies behind the game.
  const bool bezel_first = rotated && s.bezel;
  if (bezel_first) bezel_.render(renderer_, w, h, rect, hud, config, p.t, true);
  draw_game(rect, s.rotation);
  if (!bezel_first) bezel_.render(renderer_, w, h, rect, hud, config, p.t, rotated);
  // The bezel's score plate holds the top-left corner: the frame rate goes
  // into the picture's corner instead.
  draw_overlays(p, h, bezel_active ? SDL_FPoint{rect.x, rect.y} : SDL_FPoint{0, 0});
  if (p.menu.open) p.menu.ui.render(renderer_, w, h, s, kTessivaneVersion);

  // Both captures get the renderer before present(), because SDL leaves the back buffer's content
  // undefined after presenting. A menu opened here shows from the next pass on, as this picture is
  // already drawn.
  if (diagnostics_.capture(renderer_, long(presented_))) p.menu.open_at_top();
  const Diagnostics::Shot shot = diagnostics_.menu_shot(renderer_);
  present(p);
  if (shot == Diagnostics::Shot::present_and_open_menu) p.menu.open_at_top();
  if (shot == Diagnostics::Shot::saved) quit = true;
  return true;
}

void Presenter::present(const PresentPass &p) {
  const uint64_t t0 = SDL_GetTicksNS();
  SDL_RenderPresent(renderer_);
  const double ms = ms_since(t0);
  int vsync = 0;
  SDL_GetRenderVSync(renderer_, &vsync);
  // An open menu or a pause skips the idle wait in pass(), so without vsync the loop would spin at
  // full speed. The delay comes after `ms` is taken and stays out of the present times.
  if ((p.menu.open || p.paused) && vsync == 0) SDL_Delay(8);
  presented_++;
  period_.presented++;
  add_time(ms, period_.present_sum, period_.present_max);
}
