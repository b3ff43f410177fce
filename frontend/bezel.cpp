// Bezel layout and frame composition: where the picture goes, the panel and
// cabinet textures, the cached backdrop and scanline row, the scanlines and
// the CRT frame.
#include "frontend/bezel.h"

#include <algorithm>
#include <cmath>

#include "frontend/bezel_parts.h"
#include "frontend/texture_format.h"

using namespace tvn_bezel;

namespace {

constexpr float kWideAspect = 1.48f;
constexpr Rgb kBackdrop{10, 13, 18};

bool wide_enough(int w, int h) { return float(w) / float(h) >= kWideAspect; }

// A static texture of w x h ARGB words, or null when it cannot be made.
SDL_Texture *make_texture(SDL_Renderer *r, const std::vector<uint32_t> &pixels, int w, int h,
                          SDL_ScaleMode mode) {
  SDL_Texture *tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
  SDL_SetTextureScaleMode(tex, mode);
  return tex;
}

// The backdrop is opaque: drawn without blending it gives the same pixels,
// and the software renderer fills it many times faster.
void fill_backdrop(SDL_Renderer *r, float x, float w, float h) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  set_color(r, kBackdrop, 255);
  fill_rect(r, x, 0, w, h);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void destroy(SDL_Texture *&tex) {
  if (tex) SDL_DestroyTexture(tex);
  tex = nullptr;
}

// The opaque format the renderer takes as it is, among those that hold the
// bezel's words.
SDL_PixelFormat opaque_format(SDL_Renderer *r) {
  for (const SDL_PixelFormat f : texture_formats(r))
    if (f == SDL_PIXELFORMAT_XRGB8888 || f == SDL_PIXELFORMAT_ARGB8888) return f;
  return SDL_PIXELFORMAT_ARGB8888;
}

// Draws into `target` with `draw`, then goes back to the renderer's target.
template <class Fn>
void draw_into(SDL_Renderer *r, SDL_Texture *target, Fn draw) {
  SDL_Texture *previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, target);
  draw();
  SDL_SetRenderTarget(r, previous);
}

struct ScanlineStyle {
  int alpha;  // 0: none
  float step;
};

ScanlineStyle scanline_style(const SDL_FRect &rect, int level) {
  if (level <= 0 || !(rect.h > 0) || !std::isfinite(rect.y + rect.h)) return {0, 0};
  return {level == 2 ? 84 : 38, level == 2 || rect.h <= 480 ? 2.0f : 3.0f};
}

// The one-pixel rows of the scanlines over rect, each passed to `row`. Rows
// are counted rather than accumulated, so a far-off rectangle ends.
template <class Fn>
void each_scanline(const SDL_FRect &rect, float step, Fn row) {
  const float end = rect.y + rect.h;
  for (int i = 0; rect.y + i * step < end; ++i) row(rect.y + i * step);
}

SDL_FRect left_band(const SDL_FRect &g, int h) { return {0, 0, g.x, float(h)}; }
SDL_FRect right_band(int w, int h, const SDL_FRect &g) {
  return {g.x + g.w, 0, float(w) - (g.x + g.w), float(h)};
}
// The backdrop under each band, on whole pixels.
SDL_FRect left_ground(const SDL_FRect &g, int h) { return {0, 0, std::ceil(g.x), float(h)}; }
SDL_FRect right_ground(int w, int h, const SDL_FRect &g) {
  const SDL_FRect rb = right_band(w, h, g);
  return {std::floor(rb.x), 0, std::ceil(rb.w), float(h)};
}
// The rotated layout's score plate strip, left of the picture.
SDL_FRect score_strip(int w, int h, const SDL_FRect &g) {
  return {0, 0, std::min(0.29613096f * float(w), g.x), float(h)};
}

}  // namespace

BezelRenderer::~BezelRenderer() {
  destroy(left_panel);
  destroy(right_panel);
  destroy(cabinet);
  destroy(backdrop);
  destroy(scanline_row);
}

float BezelRenderer::hud_plate_height(float w, float h) {
  return std::min(0.34f * h, std::max(110.0f, std::min(1.45f * w, 0.305f * h)));
}

float BezelRenderer::hiscore_plate_height(float w, float h) {
  return std::min(0.14f * h, std::max(44.0f, std::min(0.62f * w, 0.115f * h)));
}

bool BezelRenderer::is_active(int w, int h, const BezelConfig &cfg, bool rotated) {
  return cfg.enabled && w >= 1 && h >= 1 && (rotated || wide_enough(w, h));
}

SDL_FRect BezelRenderer::compute_game_rect(int w, int h, const BezelConfig &cfg, bool rotated) {
  const float fw = float(w), fh = float(h);
  const SDL_FRect whole{0, 0, fw, fh};
  if (!cfg.enabled || w <= 0 || h <= 0) return whole;
  float gw, gh;
  if (rotated) {
    gh = 0.88f * fh;
    gw = 0.7f * gh;  // the turned picture's 224 : 320
    if (gw > fw) {
      gw = fw;
      gh = 1.4285715f * fw;
    }
  } else if (wide_enough(w, h)) {
    gw = 1.3333334f * fh;
    gh = fh;
    if (gw > fw - 0.2f * fh) {  // keep each side band at least 0.1 h wide
      gw = fw - 0.2f * fh;
      gh = 0.75f * gw;
    }
  } else {
    return whole;
  }
  return {(fw - gw) * 0.5f, (fh - gh) * 0.5f, gw, gh};
}

void BezelRenderer::render(SDL_Renderer *r, int w, int h, const SDL_FRect &g,
                           const GameTelemetry &tm, const BezelConfig &cfg, float t, bool rotated) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const bool active = is_active(w, h, cfg, rotated);
  if (active) {
    if (rotated)
      ensure_cabinet(r);
    else
      ensure_panels(r, int(std::lroundf(g.x)), h, cfg.controls, cfg.status);
    if (cache)
      copy_static(r, w, h, g, cfg, rotated);
    else
      draw_static(r, w, h, g, cfg, rotated);
    // The live parts of the plates, over their cached bodies.
    if (rotated) {
      draw_hiscore(r, score_strip(w, h, g), tm);
    } else {
      const SDL_FRect lb = left_band(g, h);
      draw_hiscore(r, lb, tm);
      if (cfg.controls) draw_controls(r, lb, tm, t);
      if (cfg.status) draw_stats(r, right_band(w, h, g), tm, t);
    }
  }
  if (cache)
    copy_scanlines(r, g, cfg.scanlines);
  else
    draw_scanlines(r, g, cfg.scanlines);
  if (active) draw_crt_frame(r, g);
}

void BezelRenderer::draw_static(SDL_Renderer *r, int w, int h, const SDL_FRect &g,
                                const BezelConfig &cfg, bool rotated) const {
  const float fw = float(w), fh = float(h);
  if (rotated) {
    fill_backdrop(r, 0, fw, fh);
    const SDL_FRect all{0, 0, fw, fh};
    if (cabinet) SDL_RenderTexture(r, cabinet, nullptr, &all);
    draw_hiscore_plate(r, score_strip(w, h, g));
    return;
  }
  const SDL_FRect lb = left_band(g, h), rb = right_band(w, h, g);
  const SDL_FRect lg = left_ground(g, h), rg = right_ground(w, h, g);
  if (lg.w > 0) fill_backdrop(r, lg.x, lg.w, fh);
  if (rg.w > 0) fill_backdrop(r, rg.x, rg.w, fh);
  if (left_panel) SDL_RenderTexture(r, left_panel, nullptr, &lb);
  if (right_panel) SDL_RenderTexture(r, right_panel, nullptr, &rb);
  draw_hiscore_plate(r, lb);
  if (cfg.controls) draw_controls_plate(r, lb);
  if (cfg.status) draw_stats_plate(r, rb);
}

void BezelRenderer::copy_static(SDL_Renderer *r, int w, int h, const SDL_FRect &g,
                                const BezelConfig &cfg, bool rotated) {
  const StaticKey key{w,          h,          g.x,     g.y,         g.w, g.h,
                      cfg.controls, cfg.status, rotated, panels_built};
  if (!backdrop || !(key == backdrop_key)) {
    if (!backdrop || w != backdrop_key.w || h != backdrop_key.h) {
      destroy(backdrop);
      backdrop = SDL_CreateTexture(r, opaque_format(r), SDL_TEXTUREACCESS_TARGET, w, h);
      if (!backdrop) {
        cache = false;  // no drawing into textures: straight onto the output from now on
        draw_static(r, w, h, g, cfg, rotated);
        return;
      }
      SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(backdrop, SDL_SCALEMODE_NEAREST);
    }
    draw_into(r, backdrop, [&] { draw_static(r, w, h, g, cfg, rotated); });
    backdrop_key = key;
  }
  // Copied on whole pixels, one for one.
  if (rotated) {
    const SDL_FRect all{0, 0, float(w), float(h)};
    SDL_RenderTexture(r, backdrop, &all, &all);
    return;
  }
  for (const SDL_FRect &ground : {left_ground(g, h), right_ground(w, h, g)})
    if (ground.w > 0) SDL_RenderTexture(r, backdrop, &ground, &ground);
}

void BezelRenderer::copy_scanlines(SDL_Renderer *r, const SDL_FRect &rect, int level) {
  const ScanlineStyle style = scanline_style(rect, level);
  if (!style.alpha) return;
  // The row texture starts on the pixel where the row does, so that its
  // pixels are the ones a fill of the row would cover.
  const float x0 = std::floor(rect.x);
  const float width = std::ceil(rect.x + rect.w) - x0;
  const RowKey key{rect.x - x0, rect.w, style.alpha};
  if (!scanline_row || !(key == row_key)) {
    destroy(scanline_row);
    if (width >= 1)
      scanline_row =
          SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, int(width), 1);
    if (!scanline_row) {  // wider than a texture may be, say: the rows filled
      draw_scanlines(r, rect, level);
      return;
    }
    draw_into(r, scanline_row, [&] {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
      SDL_RenderClear(r);
      SDL_SetRenderDrawColor(r, 0, 0, 0, Uint8(style.alpha));
      fill_rect(r, key.x, 0, rect.w, 1);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    });
    SDL_SetTextureBlendMode(scanline_row, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(scanline_row, SDL_SCALEMODE_NEAREST);
    row_key = key;
  }
  each_scanline(rect, style.step, [&](float y) {
    const SDL_FRect dst{x0, y, width, 1};
    SDL_RenderTexture(r, scanline_row, nullptr, &dst);
  });
}

void BezelRenderer::release() {
  destroy(left_panel);
  destroy(right_panel);
  destroy(cabinet);
  destroy(backdrop);
  destroy(scanline_row);
  panel_w = panel_h = 0;
  side_art_tried = false;
  cabinet_tried = false;
}

void BezelRenderer::ensure_cabinet(SDL_Renderer *r) {
  if (cabinet_tried) return;
  cabinet_tried = true;
  load_panel_pixels("bezel-cabinet.bmp", cabinet_art, cabinet_w, cabinet_h);
  if (cabinet_w > 0 && cabinet_h > 0)
    cabinet = make_texture(r, cabinet_art, cabinet_w, cabinet_h, SDL_SCALEMODE_LINEAR);
}

void BezelRenderer::ensure_panels(SDL_Renderer *r, int pw, int ph, bool controls, bool status) {
  if (!side_art_tried) {
    side_art_tried = true;
    // A side whose file is gone keeps no pixels of an earlier load.
    if (!load_panel_pixels("bezel-left.bmp", left_art, art_w, art_h)) {
      left_art.clear();
      art_w = art_h = 0;
    }
    if (load_panel_pixels("bezel-right.bmp", right_art, right_w, right_h)) {
      if (art_w == 0) {
        art_w = right_w;
        art_h = right_h;
      }
    } else {
      right_art.clear();
      right_w = right_h = 0;
    }
  }
  if (pw <= 0 || ph <= 0) return;
  if (pw == panel_w && ph == panel_h && controls == panel_controls && status == panel_status &&
      left_panel && right_panel)
    return;
  panel_w = pw;
  panel_h = ph;
  panel_controls = controls;
  panel_status = status;
  destroy(left_panel);
  destroy(right_panel);
  left_panel = make_panel(r, left_art, art_w, art_h, pw, ph, true, controls);
  right_panel = make_panel(r, right_art, right_w, right_h, pw, ph, false, status);
  panels_built++;
}

SDL_Texture *BezelRenderer::make_panel(SDL_Renderer *r, const std::vector<uint32_t> &art, int aw,
                                       int ah, int pw, int ph, bool left, bool reserve) const {
  std::vector<uint32_t> pixels;
  const bool have_art = aw > 0 && ah > 0 && art.size() == size_t(aw) * size_t(ah);
  if (have_art)
    build_panel_texture(art, aw, ah, pw, ph, left, reserve, hud_plate_height(float(pw), float(ph)),
                        pixels);
  else
    bake_side_art(pixels, pw, ph, left);
  SDL_Texture *tex = make_texture(r, pixels, pw, ph, SDL_SCALEMODE_NEAREST);
  // Every panel pixel is opaque, so copying gives what blending would.
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  return tex;
}

void BezelRenderer::draw_scanlines(SDL_Renderer *r, const SDL_FRect &rect, int level) {
  const ScanlineStyle style = scanline_style(rect, level);
  if (!style.alpha) return;
  // One batch of one-pixel rows: the same pixels as filling them one by one.
  std::vector<SDL_FRect> rows;
  rows.reserve(size_t(rect.h / style.step) + 1);
  each_scanline(rect, style.step, [&](float y) { rows.push_back({rect.x, y, rect.w, 1}); });
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, Uint8(style.alpha));
  SDL_RenderFillRects(r, rows.data(), int(rows.size()));
}

void BezelRenderer::draw_crt_frame(SDL_Renderer *r, const SDL_FRect &g) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // Edge shading, darkest at the rim.
  const int n = std::clamp(int(std::lroundf(0.008f * g.h)), 4, 8);
  for (int i = 0; i < n; ++i) {
    const float f = 1 - float(i) / n;
    const int a = int(f * 82 * f);
    if (g.h > 0) {
      SDL_SetRenderDrawColor(r, 0, 2, 6, Uint8(a));
      fill_rect(r, g.x + i, g.y, 1, g.h);
      fill_rect(r, g.x + g.w - 1 - i, g.y, 1, g.h);
    }
    if (g.w - 2 * i > 0) {
      SDL_SetRenderDrawColor(r, 0, 2, 6, Uint8(int(a * 0.65f)));
      fill_rect(r, g.x + i, g.y + i, g.w - 2 * i, 1);
      fill_rect(r, g.x + i, g.y + g.h - 1 - i, g.w - 2 * i, 1);
    }
  }
  // Rounded corners masked in the frame colour.
  const int m = std::clamp(int(std::lroundf(0.011f * g.h)), 4, 9);
  SDL_SetRenderDrawColor(r, 5, 7, 11, 255);
  for (int j = 0; j < m; ++j) {
    const float e = m - j - 0.5f;
    const float d = m - std::sqrt(std::max(0.0f, float(m * m) - e * e));
    if (d <= 0.2f) continue;
    fill_rect(r, g.x, g.y + j, d, 1);
    fill_rect(r, g.x + g.w - d, g.y + j, d, 1);
    fill_rect(r, g.x, g.y + g.h - 1 - j, d, 1);
    fill_rect(r, g.x + g.w - d, g.y + g.h - 1 - j, d, 1);
  }
}

GameTelemetry bezel_demo_telemetry() {
  GameTelemetry t;
  t.up = t.right = t.button1 = t.coin = true;
  t.fps = 58.9f;
  t.render_scale = 2;
  t.hd = t.native = true;
  t.native_calls = 184233;
  t.frame = 3600;
  t.score = 24850;
  t.hiscore = 30000;
  t.lives = 3;
  t.area = 3;
  t.area_loop = 0;
  t.area_stage = 3;
  t.in_game = true;
  return t;
}
