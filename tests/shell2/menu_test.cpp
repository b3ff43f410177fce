// The settings menu's keys: every row's Left, Right and Enter, the focus
// moves and the tabs; and the texts a row shows.

#include "frontend/menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "frontend/sdl_setup.h"
#include "frontend/settings.h"
#include "tests/bezel/canvas.h"
#include "tests/shell/scratch.h"

namespace {

constexpr SDL_Keycode kLeft = SDLK_LEFT, kRight = SDLK_RIGHT, kEnter = SDLK_RETURN;

using Change = std::function<void(Settings &)>;

// One key pressed on one row of one tab. `before` is applied to default settings and `after` to a
// copy of the result, so a case names only what differs.
struct RowCase {
  const char *name;
  int tab, row;
  SDL_Keycode key;
  Change before;  // the settings the key meets
  Change after;   // what the key changes in them
  // In the order close, quit, fullscreen_changed.
  MenuAction action;
};

// As `before` it leaves the defaults; as `after` it says that the key must change nothing.
const Change kNone = [](Settings &) {};

// Makes a Change that assigns one member. The member pointer and the value are captured by copy,
// so the Change can outlive this call. T is deduced from both arguments, so the value must have
// exactly the member's type.
template <typename T>
Change set(T Settings::*field, T value) {
  return [=](Settings &s) { s.*field = value; };
}

using S = Settings;

// Lists of choices wrap: scale 4 goes right to 1, and rotation 0 goes left to 270. Volume moves by
// 10 and boost by 3, and both stop at their ends, so 95 becomes 100 and a boost of 23 becomes 24.
// Enter steps a list forward but does nothing on volume and boost, while save, reset and quit
// answer to Enter alone.
TEST(MenuKeys, EveryRow) {
  const Change reset_from = [](S &s) {
    s.volume = 10;
    s.rom = "x.zip";
    s.fullscreen = true;
    s.rotation = 0;
  };
  // rom is absent here on purpose: reset restores the other values but keeps the path of the ROM
  // set.
  const Change reset_to = [](S &s) {
    s.volume = 100;
    s.fullscreen = false;
    s.rotation = 90;
  };
  // clang-format off
  const RowCase cases[] = {
      {"hd on", 0, 0, kEnter, kNone, set(&S::hd_textures, true), {}},
      {"hd off", 0, 0, kLeft, set(&S::hd_textures, true), set(&S::hd_textures, false), {}},
      {"scale 1 right", 0, 1, kRight, kNone, set(&S::render_scale, 2), {}},
      {"scale 4 right", 0, 1, kRight, set(&S::render_scale, 4), set(&S::render_scale, 1), {}},
      {"scale 1 left", 0, 1, kLeft, kNone, set(&S::render_scale, 4), {}},
      {"scale enter", 0, 1, kEnter, set(&S::render_scale, 3), set(&S::render_scale, 4), {}},
      {"aspect left", 0, 2, kLeft, kNone, set(&S::aspect, 2), {}},
      {"aspect right", 0, 2, kRight, set(&S::aspect, 2), set(&S::aspect, 0), {}},
      {"filter", 0, 3, kRight, kNone, set(&S::linear, true), {}},
      {"fullscreen", 0, 4, kEnter, kNone, set(&S::fullscreen, true), {false, false, true}},
      {"fps", 0, 5, kLeft, kNone, set(&S::show_fps, true), {}},
      {"rotation 270 enter", 0, 6, kEnter, set(&S::rotation, 270), set(&S::rotation, 0), {}},
      {"rotation 0 left", 0, 6, kLeft, set(&S::rotation, 0), set(&S::rotation, 270), {}},
      {"rotation 90 right", 0, 6, kRight, kNone, set(&S::rotation, 180), {}},
      {"remaster", 1, 0, kEnter, kNone, set(&S::audio_remaster, false), {}},
      {"volume 95 right", 1, 1, kRight, set(&S::volume, 95), set(&S::volume, 100), {}},
      {"volume 5 left", 1, 1, kLeft, set(&S::volume, 5), set(&S::volume, 0), {}},
      {"volume 50 left", 1, 1, kLeft, set(&S::volume, 50), set(&S::volume, 40), {}},
      {"volume enter", 1, 1, kEnter, set(&S::volume, 50), kNone, {}},
      {"boost 18 right", 1, 2, kRight, kNone, set(&S::boost_db, 21), {}},
      {"boost 23 right", 1, 2, kRight, set(&S::boost_db, 23), set(&S::boost_db, 24), {}},
      {"boost 2 left", 1, 2, kLeft, set(&S::boost_db, 2), set(&S::boost_db, 0), {}},
      {"boost enter", 1, 2, kEnter, kNone, kNone, {}},
      {"bezel", 2, 0, kRight, kNone, set(&S::bezel, false), {}},
      {"controls", 2, 1, kRight, kNone, set(&S::bezel_controls, false), {}},
      {"status", 2, 2, kEnter, kNone, set(&S::bezel_status, false), {}},
      {"scanlines left", 2, 3, kLeft, kNone, set(&S::scanlines, 2), {}},
      {"scanlines enter", 2, 3, kEnter, set(&S::scanlines, 2), set(&S::scanlines, 0), {}},
      {"save needs enter", 3, 0, kRight, kNone, kNone, {}},
      {"save", 3, 0, kEnter, kNone, kNone, {true, false, false}},
      {"reset needs enter", 3, 1, kLeft, set(&S::volume, 10), kNone, {}},
      {"reset", 3, 1, kEnter, reset_from, reset_to, {}},
      {"quit needs enter", 3, 2, kRight, kNone, kNone, {}},
      {"quit", 3, 2, kEnter, kNone, kNone, {false, true, false}},
  };
  // clang-format on
  for (const RowCase &c : cases) {
    // Saving writes settings.ini to the working folder, so each case gets a folder of its own.
    // Otherwise the file from one case would be found by the check in the next.
    ScratchDir dir;
    WorkingDir in(dir.path());
    Settings s;
    c.before(s);
    // Copied before the key is handled, so that want holds the starting values plus the expected
    // change and nothing the menu did.
    Settings want = s;
    c.after(want);
    MenuUI menu;
    menu.tab = c.tab;
    menu.row = c.row;
    const MenuAction a = menu.handle_key(c.key, s);
    // Comparing the whole text also catches a key that changes a second setting besides its own.
    // rom gets a comparison of its own.
    EXPECT_EQ(settings_text(s), settings_text(want)) << c.name;
    EXPECT_EQ(s.rom, want.rom) << c.name;
    EXPECT_EQ(a.close, c.action.close) << c.name;
    EXPECT_EQ(a.quit, c.action.quit) << c.name;
    EXPECT_EQ(a.fullscreen_changed, c.action.fullscreen_changed) << c.name;
    EXPECT_EQ(menu.tab, c.tab) << c.name;
    EXPECT_EQ(menu.row, c.row) << c.name;
    // Only the SYSTEM rows that save write settings.ini, with the new values.
    const bool saves = a.close || a.quit;
    ASSERT_EQ(std::filesystem::exists(dir.file("settings.ini")), saves) << c.name;
    if (saves) {
      EXPECT_EQ(read_file(dir.file("settings.ini")), settings_text(s)) << c.name;
    }
  }
}

// Row -1 is the tab bar, and Up and Down go round in a ring through it. The tabs have 7, 3, 4 and
// 3 rows, so 'e' from row 6 of tab 0 lands on row 2, the last of tab 1. On the tab bar, Left and
// Right change the tab and Enter goes to row 0.
TEST(MenuKeys, FocusAndTabs) {
  const struct {
    const char *name;
    int tab, row;
    SDL_Keycode key;
    int want_tab, want_row;
  } cases[] = {
      {"down from the last row to the tab bar", 0, 6, SDLK_DOWN, 0, -1},
      {"down from the tab bar to row 0", 0, -1, SDLK_DOWN, 0, 0},
      {"up from row 0 to the tab bar", 1, 0, SDLK_UP, 1, -1},
      {"up from the tab bar to the last row", 2, -1, SDLK_UP, 2, 3},
      {"e clamps the row", 0, 6, 'e', 1, 2},
      {"page down", 1, 1, SDLK_PAGEDOWN, 2, 1},
      {"q wraps", 0, 3, 'q', 3, 2},
      {"page up", 2, 3, SDLK_PAGEUP, 1, 2},
      {"tab bar right", 3, -1, SDLK_RIGHT, 0, -1},
      {"tab bar left", 0, -1, SDLK_LEFT, 3, -1},
      {"tab bar enter", 2, -1, SDLK_RETURN, 2, 0},
      {"q keeps the tab bar", 1, -1, 'q', 0, -1},
      {"other keys do nothing", 0, 2, SDLK_A, 0, 2},
  };
  for (const auto &c : cases) {
    // Moving the focus must leave every setting alone, which the text taken before the key shows.
    Settings s;
    const std::string before = settings_text(s);
    MenuUI menu;
    menu.tab = c.tab;
    menu.row = c.row;
    const MenuAction a = menu.handle_key(c.key, s);
    EXPECT_EQ(menu.tab, c.want_tab) << c.name;
    EXPECT_EQ(menu.row, c.want_row) << c.name;
    EXPECT_EQ(settings_text(s), before) << c.name;
    EXPECT_FALSE(a.close || a.quit || a.fullscreen_changed) << c.name;
  }
}

TEST(MenuText, RowsAndHelp) {
  Settings s;
  EXPECT_EQ(MenuUI::row_text(0, 1, s), "Resolution Scale  < 1x (320x224) >");
  // render_scale is still 1 here, yet the row shows 2x, because with HD on the effective scale is
  // at least 2.
  s.hd_textures = true;
  EXPECT_EQ(MenuUI::row_text(0, 0, s), "HD Textures       < ON (HD xBR) >");
  EXPECT_EQ(MenuUI::row_text(0, 1, s), "Resolution Scale  < 2x (640x448) >");
  EXPECT_EQ(MenuUI::row_text(0, 6, s), "Screen Rotation   < 90 deg (tate) >");
  s.rotation = 180;
  EXPECT_EQ(MenuUI::row_text(0, 6, s), "Screen Rotation   < 180 deg >");
  EXPECT_EQ(MenuUI::row_text(1, 1, s), "Master Volume     < 100% >");
  EXPECT_EQ(MenuUI::row_text(1, 2, s), "Audio Boost       < +18 dB >");
  EXPECT_EQ(MenuUI::row_text(2, 2, s), "Status Strip     < On >");
  EXPECT_EQ(MenuUI::row_text(2, 3, s), "CRT Scanlines     < Off >");

  MenuUI menu;
  // A new menu has its focus on row 0 of tab 0, so this is the help of the HD row.
  EXPECT_EQ(menu.help(), "Real-time HD xBR upscaling (live toggle)");
  menu.tab = 3;
  menu.row = 2;
  EXPECT_EQ(menu.help(), "Save settings and exit Tessivane");
  // On the tab bar the help is about switching tabs, whichever tab is open.
  menu.row = -1;
  EXPECT_EQ(menu.help(), "Left/Right or Q/E (L1/R1) to switch tabs");
  EXPECT_EQ(
      MenuUI::item_count(0) + MenuUI::item_count(1) + MenuUI::item_count(2) + MenuUI::item_count(3),
      17);
  // A tab number past the last one gives 1 rather than 0.
  EXPECT_EQ(MenuUI::item_count(4), 1);
}

// The width counts characters, and a line may fill it exactly: "one two" fits in 7 but not in 6.
// In the first case the line is 36 long, and " tate" would make it 41, over the limit of 40. A
// word longer than the width is cut into pieces, and "ij" cannot join "gh" because "gh ij" needs
// 5. Empty text gives no lines at all.
TEST(MenuText, WrapAtSpaces) {
  struct Case {
    const char *text;
    size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Rotate the game screen clockwise for tate (vertical) displays", 40,
       {"Rotate the game screen clockwise for", "tate (vertical) displays"}},
      {"one two", 7, {"one two"}},
      {"one two", 6, {"one", "two"}},
      {"abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
      {"", 5, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << c.text;
}

// The windows the settings can make: window scales 1 to 4 (above that the
// panel only grows in step with the menu scale), upright or turned,
// with and without the bezel, and a few full screens.
std::vector<WindowSize> window_sizes() {
  // The three full screens and 4 x 2 x 2 windows make 19 sizes.
  std::vector<WindowSize> sizes = {{1280, 720}, {1920, 1080}, {2560, 1440}};
  for (int scale = 1; scale <= 4; scale++)
    for (int rotation : {0, 90})
      for (bool bezel : {false, true}) {
        Settings s;
        s.window_scale = scale;
        s.rotation = rotation;
        s.bezel = bezel;
        sizes.push_back(window_size(s));
      }
  return sizes;
}

// Every help line, with the focus on every row and on the tab bar, lies
// inside the menu's panel at every window size: drawn as it is where it fits,
// smaller or wrapped where it does not. Checked on the pixels of its colour.
TEST(MenuLook, HelpLinesStayInsideThePanel) {
  constexpr uint32_t kHelp = 0x6EC8E1;  // (110, 200, 225)
  for (const WindowSize &size : window_sizes()) {
    Canvas canvas(size.width, size.height);
    const SDL_FRect p = MenuUI::panel(size.width, size.height);
    const Settings settings;
    for (int tab = 0; tab < 4; tab++)
      for (int row = -1; row < MenuUI::item_count(tab); row++) {
        MenuUI menu;
        menu.tab = tab;
        menu.row = row;
        // Cleared before each drawing, or help pixels of the previous row would be counted for
        // this one.
        canvas.clear({0, 0, 0});
        menu.render(canvas.renderer(), size.width, size.height, settings, "0.3.1");
        const std::vector<uint32_t> pixels = canvas.words();
        int inside = 0, outside = 0;
        for (int y = 0; y < size.height; y++)
          for (int x = 0; x < size.width; x++) {
            // The mask drops the top byte and compares the colour alone. Pixels blended with
            // another colour do not match and are passed over.
            if ((pixels[size_t(y) * size_t(size.width) + size_t(x)] & 0xFFFFFF) != kHelp) continue;
            // The panel's edges are floats and a pixel covers x to x + 1, so both of its sides
            // have to lie within the panel.
            const bool in = x >= p.x && x + 1 <= p.x + p.w && y >= p.y && y + 1 <= p.y + p.h;
            (in ? inside : outside)++;
          }
        // A help line that was not drawn has no pixels outside either, so the second check would
        // pass without this one.
        EXPECT_GT(inside, 0) << size.width << "x" << size.height << ": \"" << menu.help()
                             << "\" not drawn";
        EXPECT_EQ(outside, 0) << size.width << "x" << size.height << ": \"" << menu.help()
                              << "\" leaves the panel";
      }
  }
}

}  // namespace
