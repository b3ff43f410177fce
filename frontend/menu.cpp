/*
 * Keeps the menu's position as a tab and a row, changes Settings in response to keys and draws the
 * result over the game. Row -1 means that the tab bar itself is selected. handle_key applies
 * changes to the settings at once and reports through MenuAction what the caller must do, such as
 * closing the menu or switching the window. row_text, help and handle_key find an entry by the
 * same tab and row, so their tables and cases have to change together. render and panel share
 * layout, which keeps the drawn panel and the reported rectangle equal.
 */
#include "frontend/menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/saving.h"
#include "frontend/settings.h"

namespace {

constexpr const char *kTabs[] = {"VIDEO", "AUDIO", "BEZEL", "SYSTEM"};
// Rows per tab. Each number must match the length of that tab's help table and its cases in
// row_text and handle_key; a larger one would read past the help table.
constexpr int kRows[] = {7, 3, 4, 3};
constexpr const char *kAspects[] = {"4:3 original", "Integer", "Stretch"};
constexpr const char *kScanlines[] = {"Off", "Subtle", "Strong"};

constexpr const char *kHelp[] = {"Real-time HD xBR upscaling (live toggle)",
                                 "Internal / HD scale multiplier (1x-4x)",
                                 "Screen aspect when 16:9 bezel is off",
                                 "Output texture sampling filter",
                                 "Toggle fullscreen display mode (F11)",
                                 "Show live emulation FPS & renderer",
                                 "Rotate the game screen clockwise for tate (vertical) displays"};
constexpr const char *kHelp_0[] = {"Original Zelkan EN mix or the Studio Remaster DSP",
                                   "Master output volume (0% - 100%)",
                                   "Pre-limiter gain boost (0 to +24 dB)"};
constexpr const char *kHelp_1[] = {
    "Cabinet side art bezel (auto-hides on 4:3)", "Live joystick & buttons over the left art panel",
    "FPS, render scale and native-call counter", "Optional CRT scanlines on game viewport"};
constexpr const char *kHelp_2[] = {"Save settings.ini and resume game",
                                   "Restore default Video/Audio/Bezel config",
                                   "Save settings and exit Tessivane"};
constexpr const char *const *kHelpLines[] = {kHelp, kHelp_0, kHelp_1, kHelp_2};
constexpr char kTabBarHelp[] = "Left/Right or Q/E (L1/R1) to switch tabs";

// SDL builds the codes of keys without a character from the scancode plus bit 30: the up arrow,
// scancode 0x52, becomes 0x40000052. They equal the SDLK values that pad_button sends.
constexpr SDL_Keycode kUp = 0x40000052, kDown = 0x40000051, kLeft = 0x40000050, kRight = 0x4000004F,
                      kPageUp = 0x4000004B, kPageDown = 0x4000004E;

const char *on_off(bool v) { return v ? "On" : "Off"; }

// Cycles `v` through 0..n-1 by one step.
int cycle(int v, int e, int n) { return (v + e + n) % n; }

template <typename... Args>
std::string format(const char *f, Args... args) {
  // Longer text is cut to 127 characters, never written past the buffer.
  char buf[128];
  std::snprintf(buf, sizeof buf, f, args...);
  return buf;
}

}  // namespace

int MenuUI::item_count(int t) { return t >= 0 && t < 4 ? kRows[t] : 1; }

void MenuUI::next_tab() {
  // Tabs wrap around, and the row is pulled back into a shorter tab: row 6 of VIDEO becomes row 2
  // of AUDIO. Row -1 stays on the tab bar.
  tab = (tab + 1) % 4;
  if (row >= item_count(tab)) row = item_count(tab) - 1;
}

void MenuUI::prev_tab() {
  // Adding 3 is one step back modulo 4 without a negative value: tab 0 goes to 3.
  tab = (tab + 3) % 4;
  if (row >= item_count(tab)) row = item_count(tab) - 1;
}

std::string MenuUI::row_text(int t, int r, const Settings &s) {
  // Eight numbers are set aside for each tab, so AUDIO starts at 8, BEZEL at 16 and SYSTEM at 24.
  // A tab can hold at most eight rows before its numbers run into the next.
  switch (t * 8 + r) {
    case 0:
      return format("HD Textures       < %s >", s.hd_textures ? "ON (HD xBR)" : "Off (Original)");
    case 1: {
      // With HD textures on, a scale of 1 is shown as 2x (640x448); the stored setting stays 1.
      const int m = s.render_scale < 2 && s.hd_textures ? 2 : s.render_scale;
      return format("Resolution Scale  < %dx (%dx%d) >", m, 320 * m, 224 * m);
    }
    case 2:
      // The clamp keeps a value outside the table, for example from a settings file, from indexing
      // past it.
      return format("Aspect Ratio      < %s >", kAspects[std::clamp(s.aspect, 0, 2)]);
    case 3:
      return format("Texture Filter    < %s >", s.linear ? "Bilinear" : "Nearest");
    case 4:
      return format("Fullscreen        < %s >", on_off(s.fullscreen));
    case 5:
      return format("FPS Overlay       < %s >", on_off(s.show_fps));
    case 6:
      return format("Screen Rotation   < %d deg%s >", s.rotation,
                    s.rotation == 90 || s.rotation == 270 ? " (tate)" : "");
    case 8:
      return format("Audio Engine      < %s >",
                    s.audio_remaster ? "REMASTER (HD DSP)" : "Original (Zelkan EN)");
    case 9:
      return format("Master Volume     < %d%% >", s.volume);
    case 10:
      return format("Audio Boost       < +%d dB >", s.boost_db);
    case 16:
      return format("16:9 Bezel Frame  < %s >", on_off(s.bezel));
    case 17:
      return format("Animated Controls < %s >", on_off(s.bezel_controls));
    case 18:
      return format("Status Strip     < %s >", on_off(s.bezel_status));
    case 19:
      return format("CRT Scanlines     < %s >", kScanlines[std::clamp(s.scanlines, 0, 2)]);
    case 24:
      return "Save Settings & Resume";
    case 25:
      return "Reset Defaults";
    case 26:
      return "Quit Tessivane";
  }
  return "";
}

std::string MenuUI::help() const {
  if (row < 0 || tab < 0 || tab > 3 || row >= kRows[tab]) return kTabBarHelp;
  return kHelpLines[tab][row];
}

MenuAction MenuUI::handle_key(SDL_Keycode key, Settings &s) {
  MenuAction a;
  if (key == 'q' || key == kPageUp) {
    prev_tab();
    return a;
  }
  if (key == 'e' || key == kPageDown) {
    next_tab();
    return a;
  }
  const int count = item_count(tab);
  if (key == kUp) {
    // The tab bar sits between the last row and the first: Up from row 0 gives -1, and Up again
    // gives the last row. Down runs the same ring the other way.
    row = row < 0 ? count - 1 : row - 1;
    return a;
  }
  if (key == kDown) {
    row = row < count - 1 ? row + 1 : -1;
    return a;
  }
  const bool enter = key == 13;
  // Enter counts as a step to the right, so it also advances the value rows; cases that must not
  // take it test enter themselves.
  const int e = key == kLeft ? -1 : key == kRight || enter ? 1 : 0;
  if (e == 0) return a;
  // On the tab bar Enter goes down into the rows, while Left and Right change the tab.
  if (row < 0) {
    if (enter)
      row = 0;
    else if (e < 0)
      prev_tab();
    else
      next_tab();
    return a;
  }
  switch (tab * 8 + row) {
    case 0:
      s.hd_textures = !s.hd_textures;
      break;
    case 1:
      // Keeps the scale in 1..4 and wraps: 4 and a step right give 8 % 4 + 1 = 1, 1 and a step
      // left give 3 % 4 + 1 = 4.
      s.render_scale = (s.render_scale + e + 3) % 4 + 1;
      break;
    case 2:
      s.aspect = cycle(s.aspect, e, 3);
      break;
    case 3:
      s.linear = !s.linear;
      break;
    case 4:
      s.fullscreen = !s.fullscreen;
      // The menu has no window, so MainLoop::apply makes the switch.
      a.fullscreen_changed = true;
      break;
    case 5:
      s.show_fps = !s.show_fps;
      break;
    case 6:
      // Works in quarter turns, and the mask wraps both ways: left from 0 gives -1 & 3 = 3, which
      // is 270 degrees.
      s.rotation = ((s.rotation / 90 + e) & 3) * 90;
      break;
    case 8:
      s.audio_remaster = !s.audio_remaster;
      break;
    case 9:
      // Volume stops at its ends instead of wrapping, and Enter is left out so that it cannot make
      // the sound louder by accident.
      if (!enter) s.volume = std::clamp(s.volume + 10 * e, 0, 100);
      break;
    case 10:
      if (!enter) s.boost_db = std::clamp(s.boost_db + 3 * e, 0, 24);
      break;
    case 16:
      s.bezel = !s.bezel;
      break;
    case 17:
      s.bezel_controls = !s.bezel_controls;
      break;
    case 18:
      s.bezel_status = !s.bezel_status;
      break;
    case 19:
      s.scanlines = cycle(s.scanlines, e, 3);
      break;
    case 24:
      // The SYSTEM rows act on Enter alone; an arrow key must not save, reset or quit.
      if (enter) {
        save_settings(s);
        a.close = true;
      }
      break;
    case 25:
      if (enter) s.reset_defaults();
      break;
    case 26:
      if (enter) {
        save_settings(s);
        a.quit = true;
      }
      break;
  }
  return a;
}

namespace {

void fill(SDL_Renderer *r, float x, float y, float w, float h, Uint8 cr, Uint8 cg, Uint8 cb,
          Uint8 ca) {
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
  const SDL_FRect rect = {x, y, w, h};
  SDL_RenderFillRect(r, &rect);
}

void text(SDL_Renderer *r, float x, float y, const std::string &t, Uint8 cr, Uint8 cg, Uint8 cb,
          Uint8 ca) {
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
  SDL_RenderDebugText(r, x, y, t.c_str());
}

// SDL's debug font is 8 pixels wide per character, counted before the render scale.
float text_width(const std::string &t) { return 8.0f * float(t.size()); }

// Where the menu goes in a w x h output: its scale, and the logical size and
// panel after that scale.
struct Layout {
  int s;
  float lw, lh;
  float px, py, pw, ph;
};

Layout layout(int w, int h) {
  Layout l;
  // The scale is a whole number, at least 1 even in a tiny window. For 1920x1080 it is min(4, 4) =
  // 4, the logical size is 480x270, and the 380x212 panel starts at (50, 29).
  l.s = std::max(1, std::min(w / 420, h / 240));
  l.lw = float(w) / float(l.s);
  l.lh = float(h) / float(l.s);
  l.pw = std::min(380.0f, 0.86f * l.lw);
  l.ph = std::min(212.0f, 0.84f * l.lh);
  l.px = (l.lw - l.pw) / 2;
  l.py = (l.lh - l.ph) / 2;
  return l;
}

// A line centred across the panel in the 8-pixel band at logical y. It keeps
// the menu's scale when it fits the panel; otherwise it takes the largest
// smaller scale that fits, and at scale 1 it wraps, the lines stacked upward.
void fitted_line(SDL_Renderer *r, const Layout &l, float y, const std::string &t, Uint8 cr,
                 Uint8 cg, Uint8 cb) {
  const float room = l.pw * float(l.s);  // output pixels
  // For example, at scale 4 a 380-wide panel has 1520 pixels; 61 characters need 1952 there but
  // 1464 at scale 3, so 3 is used.
  int scale = l.s;
  while (scale > 1 && 8.0f * float(scale) * float(t.size()) > room) scale--;
  std::vector<std::string> lines{t};
  if (8.0f * float(scale) * float(t.size()) > room)
    lines = wrap_words(t, size_t(std::max(1.0f, std::floor(room / 8))));
  // Centring on the middle of the band keeps a smaller line level with where the full-size one
  // would be.
  const float centre_y = (y + 4) * float(l.s);
  SDL_SetRenderDrawColor(r, cr, cg, cb, 255);
  SDL_SetRenderScale(r, float(scale), float(scale));
  for (size_t i = 0; i < lines.size(); i++) {
    // The last line stays in the band and earlier ones go up by 10 pixels each, away from the key
    // hints below.
    const float above = float(lines.size() - 1 - i) * 10.0f * float(scale);
    const float x = (l.lw * float(l.s) - 8.0f * float(scale) * float(lines[i].size())) / 2;
    const float top = centre_y - 4.0f * float(scale) - above;
    // Positions are worked out in output pixels, and SDL multiplies by the render scale, so they
    // are divided by it first.
    SDL_RenderDebugText(r, x / float(scale), top / float(scale), lines[i].c_str());
  }
  // render goes on drawing in the menu's scale after this call.
  SDL_SetRenderScale(r, float(l.s), float(l.s));
}

}  // namespace

// Fills each line with as many words as fit; runs of spaces count as one break. The width must be
// at least 1, or the cutting of long words would not end. With width 5, "aa bb cccccc" gives "aa
// bb", "ccccc" and "c".
std::vector<std::string> wrap_words(const std::string &text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // Full-width pieces of a long word become lines of their own, and the rest can still share a
    // line with the next word.
    for (; word.size() > width; word.erase(0, width)) lines.push_back(word.substr(0, width));
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The panel in output pixels, not logical ones: for 1920x1080 it is 1520x848 at (200, 116).
SDL_FRect MenuUI::panel(int w, int h) {
  const Layout l = layout(w, h);
  const float s = float(l.s);
  return {l.px * s, l.py * s, l.pw * s, l.ph * s};
}

void MenuUI::render(SDL_Renderer *r, int w, int h, const Settings &settings,
                    const char *version) const {
  const Layout l = layout(w, h);
  const float lw = l.lw, px = l.px, py = l.py, pw = l.pw, ph = l.ph;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // Drawn before the render scale is set, because w and h are output pixels. It needs the blend
  // mode above to let the game show through faintly.
  fill(r, 0, 0, float(w), float(h), 5, 8, 16, 232);
  SDL_SetRenderScale(r, float(l.s), float(l.s));

  fill(r, px, py, pw, ph, 10, 16, 28, 248);
  fill(r, px, py, pw / 2, 2, 0, 220, 255, 255);
  fill(r, px + pw / 2, py, pw / 2, 2, 255, 52, 68, 255);
  fill(r, px, py + ph - 2, pw, 2, 40, 110, 145, 220);

  const std::string title = format("SKYREND %s", version);
  text(r, (lw - text_width(title)) / 2, py + 9, title, 225, 245, 255, 255);

  // Four equal tabs between margins of 12: a 380-wide panel gives 89 each.
  const float cw = (pw - 24) / 4;
  for (int i = 0; i < 4; i++) {
    const float x = px + 12 + float(i) * cw, y = py + 24;
    if (i == tab) {
      // The brighter fill shows that the keys now act on the tab bar and not on a row.
      if (row < 0)
        fill(r, x + 2, y, cw - 4, 16, 0, 145, 195, 255);
      else
        fill(r, x + 2, y, cw - 4, 16, 20, 62, 88, 255);
      if (i == 2)
        fill(r, x + 2, y + 14, cw - 4, 2, 255, 70, 85, 255);
      else
        fill(r, x + 2, y + 14, cw - 4, 2, 0, 230, 255, 255);
      text(r, x + (cw - text_width(kTabs[i])) / 2, y + 4, kTabs[i], 255, 255, 255, 255);
    } else {
      fill(r, x + 2, y, cw - 4, 16, 14, 22, 36, 220);
      text(r, x + (cw - text_width(kTabs[i])) / 2, y + 4, kTabs[i], 135, 155, 175, 255);
    }
  }

  for (int j = 0; j < item_count(tab); j++) {
    // At 18 pixels a row, the seventh row's text ends 170 below the panel top, clear of the help
    // line at 184 in a full-height panel.
    const float y = py + 54 + 18 * float(j);
    const std::string t = row_text(tab, j, settings);
    if (j == row) {
      fill(r, px + 14, y - 4, pw - 28, 16, 18, 66, 92, 245);
      fill(r, px + 14, y - 4, 3, 16, 0, 235, 255, 255);
      text(r, px + 24, y, t, 255, 235, 110, 255);
    } else {
      text(r, px + 24, y, t, 175, 190, 205, 255);
    }
  }

  fitted_line(r, l, py + ph - 28, help(), 110, 200, 225);
  // 352 is the width of this text, 44 characters of 8 pixels; a changed text needs a new number to
  // stay centred.
  text(r, (lw - 352) / 2, py + ph - 14, "Q/E or L1/R1: Tabs  Arrows: Move  Esc: Close", 130, 145,
       165, 255);
  // The scale belongs to the renderer and would otherwise enlarge what is drawn after the menu.
  SDL_SetRenderScale(r, 1, 1);
}
