// The playable program under a virtual X display with the software renderer:
// the picture at every rotation, keys reaching the board, the menu
// screenshot, saving at exit and the sound on SDL's disk audio driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"
#include "frontend/menu.h"
#include "tests/shell/picture_files.h"
#include "tests/shell/run_binary.h"
#include "tests/shell/scratch.h"
#include "tests/shell/xvfb.h"
#include "tests/shell2/bmp_file.h"

namespace {

namespace fs = std::filesystem;

// The program in the background, driven by a shell script: $1 is the
// program, $2 the ROM set, $PID the running program.
constexpr char kStart[] =
    "\"$1\" \"$2\" --renderer software 2>err.txt & PID=$!\n"
    "xdotool search --sync --name 'Tessivane 0.3.1' > /dev/null\n";
constexpr char kClose[] = "kill -TERM $PID\nwait $PID\n";

class Window : public testing::Test {
 protected:
  static void SetUpTestSuite() { xvfb_ = std::make_unique<Xvfb>(); }
  static void TearDownTestSuite() { xvfb_.reset(); }
  void SetUp() override { ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start"; }

  std::map<std::string, std::string> env(std::map<std::string, std::string> more = {}) const {
    more["DISPLAY"] = xvfb_->display();
    more["SDL_VIDEO_DRIVER"] = "x11";
    if (!more.count("SDL_AUDIO_DRIVER")) more["SDL_AUDIO_DRIVER"] = "dummy";
    // Read by a thread-sanitizer build only: a report fails the run's exit code.
    more["TSAN_OPTIONS"] = "exitcode=66 suppressions=" TVN_TSAN_SUPPRESSIONS;
    return more;
  }

  // Runs until the scripted menu screenshot ends the program.
  RunResult run_to_menu_shot(std::map<std::string, std::string> more = {}) {
    more["TVN_MENU_SHOT"] = "menu.bmp";
    return run_tessivane({TVN_TEST_ROMSET, "--renderer", "software"}, dir_.path(), env(more));
  }

  RunResult run_script(const std::string &script, std::map<std::string, std::string> more = {}) {
    RunResult r = run_binary("/bin/sh", {"-c", script, "sh", TVN_TESSIVANE, TVN_TEST_ROMSET},
                             dir_.path(), env(more));
    if (fs::exists(dir_.file("err.txt"))) r.err += read_file(dir_.file("err.txt"));
    return r;
  }

  // The still picture of the test ROM as the video renderer draws it.
  Ppm board_picture() {
    const RunResult r =
        run_tessivane({TVN_TEST_ROMSET, "--headless", "120", "board.ppm"}, dir_.path());
    Ppm p;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(read_ppm(dir_.file("board.ppm"), &p));
    return p;
  }

  static std::unique_ptr<Xvfb> xvfb_;
  ScratchDir dir_;
};

std::unique_ptr<Xvfb> Window::xvfb_;

TEST_F(Window, PictureAtEveryRotation) {
  const Ppm board = board_picture();
  ASSERT_EQ(board.width, 320);
  // Integer aspect at window scale 1: the picture at 1x, centred in a
  // 426 x 224 window, or filling a 224 x 320 one when rotated.
  const struct {
    int rotation, window_w, window_h;
    // The window pixel of picture pixel (x, y).
    int (*wx)(int x, int y);
    int (*wy)(int x, int y);
  } cases[] = {
      {0, 426, 224, [](int x, int) { return 53 + x; }, [](int, int y) { return y; }},
      {90, 224, 320, [](int, int y) { return 223 - y; }, [](int x, int) { return x; }},
      {180, 426, 224, [](int x, int) { return 53 + 319 - x; }, [](int, int y) { return 223 - y; }},
      {270, 224, 320, [](int, int y) { return y; }, [](int x, int) { return 319 - x; }},
  };
  for (const auto &c : cases) {
    write_file(dir_.file("settings.ini"),
               "window_scale=1\nbezel=0\naspect=1\nrotation=" + std::to_string(c.rotation) + "\n");
    fs::remove(dir_.file("f00150.bmp"));
    // The test ROM draws its scene a second or so after power-on.
    const RunResult r = run_script(
        std::string(kStart) +
            "while [ ! -f f00150.bmp ]; do sleep 0.1; done\n"
            "sleep 0.2\n" +
            kClose,
        {{"TVN_CAPTURE_DIR", "."}, {"TVN_CAPTURE_SKIP", "150"}, {"TVN_CAPTURE_EVERY", "100000"}});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Bmp shot;
    ASSERT_TRUE(read_bmp(dir_.file("f00150.bmp"), &shot)) << c.rotation;
    ASSERT_EQ(shot.width, c.window_w) << c.rotation;
    ASSERT_EQ(shot.height, c.window_h) << c.rotation;
    // The start-up notice covers the bottom rows of the window. The straight
    // draw is exact; the rotated one goes through the triangle rasteriser,
    // whose texel edges may fall a pixel either way.
    const bool exact = c.rotation % 180 == 0;
    auto source = [&](int x, int y) {
      return board.at(std::clamp(x, 0, 319), std::clamp(y, 0, 223));
    };
    int compared = 0, equal = 0;
    for (int y = 0; y < 224; y++)
      for (int x = 0; x < 320; x++) {
        const int wx = c.wx(x, y), wy = c.wy(x, y);
        if (wy >= c.window_h - 16) continue;
        compared++;
        const uint32_t v = shot.at(wx, wy);
        bool found = v == board.at(x, y);
        for (int d = 0; !exact && !found && d < 9; d++)
          found = v == source(x + d % 3 - 1, y + d / 3 - 1);
        equal += found;
      }
    EXPECT_GT(equal, compared * 99 / 100) << "rotation " << c.rotation;
    if (c.rotation == 0) {
      EXPECT_EQ(shot.at(0, 100), 0u) << "black beside the picture";
      EXPECT_EQ(shot.at(425, 100), 0u);
    }
  }
}

TEST_F(Window, KeysReachTheBoard) {
  write_file(dir_.file("settings.ini"), "window_scale=1\nbezel=0\nrotation=0\n");
  // The test ROM copies its input ports to work RAM: buttons word at
  // 0x400024, system byte at 0x400026, directions at 0x400027.
  const RunResult r = run_script(std::string(kStart) +
                                     "sleep 1\n"
                                     "xdotool search --name 'Tessivane 0.3.1' windowfocus --sync\n"
                                     "xdotool keydown z keydown Right keydown 5\n"
                                     "sleep 1\n"
                                     "xdotool keyup z keyup Right keyup 5\n"
                                     "sleep 0.5\n" +
                                     kClose,
                                 {{"TVN_WRAM_DUMP", "wram"}, {"TVN_WRAM_EVERY", "6"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Per dump: 0 nothing held, 1 some of the three keys, 2 all three. The
  // keys go down and up one event at a time, so only the dumps at the two
  // edges may catch some of them.
  std::vector<int> held;
  for (int frame = 6;; frame += 6) {
    const std::string path = dir_.file("wram_" + std::to_string(frame) + ".bin");
    if (!fs::exists(path)) break;
    const std::string w = read_file(path);
    ASSERT_EQ(w.size(), 131072u);
    const uint16_t buttons = uint16_t(uint8_t(w[0x24]) << 8 | uint8_t(w[0x25]));
    const uint8_t system = uint8_t(w[0x26]), dirs = uint8_t(w[0x27]);
    const int n = !(buttons & 1) + !(dirs & 8) + !(system & 0x10);
    held.push_back(n == 0 ? 0 : n == 3 ? 2 : 1);
  }
  EXPECT_GT(held.size(), 20u) << r.err;
  const auto first = std::find(held.begin(), held.end(), 2);
  ASSERT_NE(first, held.end()) << "Z, Right and 5 held together";
  const auto last = std::find(held.rbegin(), held.rend(), 2).base() - 1;
  EXPECT_TRUE(std::all_of(first, last + 1, [](int h) { return h == 2; })) << "held throughout";
  EXPECT_GE(last - first + 1, 3) << "a second of keys held";
  EXPECT_GT(std::count(last + 1, held.end(), 0), 2) << "and released again";
}

TEST_F(Window, MenuScreenshotEndsTheRunAndSaves) {
  const RunResult r = run_to_menu_shot();
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Bmp shot;
  ASSERT_TRUE(read_bmp(dir_.file("menu.bmp"), &shot));
  EXPECT_EQ(shot.width, 1940);
  EXPECT_EQ(shot.height, 1091);
  EXPECT_EQ(read_file(dir_.file("eeprom.nv")).size(), 128u);
  EXPECT_EQ(read_file(dir_.file("settings.ini")).rfind("# Tessivane settings\n", 0), 0u);
}

// Ended from outside, by SIGTERM or by the hang-up of a closed terminal.
TEST_F(Window, EndingTheRunSavesEepromAndSettings) {
  for (const char *signal : {"TERM", "HUP"}) {
    SCOPED_TRACE(signal);
    fs::remove(dir_.file("eeprom.nv"));
    write_file(dir_.file("settings.ini"), "volume=50\nwindow_scale=1\nrenderer=software\n");
    const RunResult r = run_script(std::string(kStart) + "sleep 1\nkill -" + signal +
                                   " $PID\nwait $PID\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(read_file(dir_.file("eeprom.nv")).size(), 128u);
    const std::string ini = read_file(dir_.file("settings.ini"));
    EXPECT_EQ(ini.rfind("# Tessivane settings\nrom=\nwindow_scale=1\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("\nvolume=50\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\nrenderer=software\nrotation=90\n"), std::string::npos) << ini;
    EXPECT_FALSE(fs::exists(dir_.file("settings.ini.tmp")));
  }
}

TEST_F(Window, FailedSavesAreReportedAndKeepTheOldFiles) {
  write_file(dir_.file("settings.ini"), "volume=50\n");
  write_file(dir_.file("eeprom.nv"), std::string(128, '\x5A'));
  // No temporary file can be made in a folder its user may not write.
  fs::permissions(dir_.path(), fs::perms(0555));
  const RunResult r = run_to_menu_shot();
  fs::permissions(dir_.path(), fs::perms(0755));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("cannot write settings.ini\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("cannot write eeprom.nv\n"), std::string::npos) << r.err;
  EXPECT_EQ(read_file(dir_.file("settings.ini")), "volume=50\n");
  EXPECT_EQ(read_file(dir_.file("eeprom.nv")), std::string(128, '\x5A'));
}

TEST_F(Window, BezelPreviewWithTheMenu) {
  const auto preview = [&](const std::string &name, bool with_menu) {
    std::vector<std::string> args = {"--bezel-preview", name};
    if (with_menu) args.push_back("--with-menu");
    const RunResult r = run_tessivane(args, dir_.path(), env());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Bmp b;
    EXPECT_TRUE(read_bmp(dir_.file(name), &b)) << name;
    return b;
  };
  const Bmp plain = preview("plain.bmp", false), menu = preview("menu.bmp", true);
  ASSERT_EQ(menu.width, 1280);
  ASSERT_EQ(menu.height, 720);
  // At 1280 x 720 the menu draws at scale 3: its panel's top accent line is
  // cyan on the left half and red on the right, 6 pixels high from y 57.6.
  const int y = 3 * int((240 - 201.6f) / 2) + 1;
  EXPECT_EQ(menu.at(400, y), 0x00DCFFu);
  EXPECT_EQ(menu.at(900, y), 0xFF3444u);
  EXPECT_NE(plain.at(400, y), 0x00DCFFu);
}

// Where the pixels of one colour lie inside an area of a picture.
struct Spread {
  int count = 0;
  int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;  // edges
  bool inside(const SDL_FRect &r) const {
    return count == 0 || (left >= std::floor(r.x) && right <= std::ceil(r.x + r.w) &&
                          top >= std::floor(r.y) && bottom <= std::ceil(r.y + r.h));
  }
  bool meets(const SDL_FRect &r) const {
    return count > 0 && left < r.x + r.w && right > r.x && top < r.y + r.h && bottom > r.y;
  }
};

Spread spread(const Bmp &b, uint32_t rgb, const SDL_FRect &area) {
  Spread s;
  const int x0 = std::max(0, int(area.x)), x1 = std::min(b.width, int(std::ceil(area.x + area.w)));
  const int y0 = std::max(0, int(area.y)), y1 = std::min(b.height, int(std::ceil(area.y + area.h)));
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      if (b.at(x, y) != rgb) continue;
      s.count++;
      s.left = std::min(s.left, x);
      s.right = std::max(s.right, x + 1);
      s.top = std::min(s.top, y);
      s.bottom = std::max(s.bottom, y + 1);
    }
  return s;
}

SDL_FRect rect_of(const tvn_bezel::PlateGeom &g) { return {g.x, g.y, g.w, g.h}; }

// The game as a player meets it at window scales 1 to 3, tate and upright, in
// the bezel with the frame-rate overlay on: the HUD's texts inside their
// plates, the overlay off the score plate, and with the menu opened by hand
// on its longest help line, that line inside the menu's panel. Checked on the
// pixels of each text's colour in the program's own captures, which are also
// kept under looks/ to look at.
TEST_F(Window, TextsStayInsideTheirPanels) {
  // The captures run every 30 frames from frame 120; a capture is whole
  // once the next one exists. Up Up takes the menu to its last row (Screen
  // Rotation), whose help line is the longest; Right then turns the picture,
  // which the saved settings show.
  const std::string script =
      std::string(kStart) +
      "while [ ! -f f00150.bmp ]; do sleep 0.1; done\n"
      "cp f00120.bmp hud.bmp\n"
      "xdotool search --name 'Tessivane 0.3.1' windowfocus --sync\n"
      "touch keys.mark\n"
      "xdotool key Escape Up Up Right\n"
      "until [ $(find . -name 'f*.bmp' -newer keys.mark | wc -l) -ge 3 ]; do sleep 0.1; done\n"
      "cp $(find . -name 'f*.bmp' -newer keys.mark | sort | sed -n 2p) menu.bmp\n" +
      kClose;
  const fs::path looks = fs::path(TVN_BUILD_DIR) / "looks";
  fs::create_directories(looks);
  for (int rotation : {90, 0})
    for (int scale = 1; scale <= 3; scale++) {
      SCOPED_TRACE(testing::Message() << "window scale " << scale << ", rotation " << rotation);
      for (const auto &e : fs::directory_iterator(dir_.path())) fs::remove(e.path());
      write_file(dir_.file("settings.ini"), "window_scale=" + std::to_string(scale) +
                                                "\nshow_fps=1\nrotation=" +
                                                std::to_string(rotation) + "\n");
      const RunResult r = run_script(
          script,
          {{"TVN_CAPTURE_DIR", "."}, {"TVN_CAPTURE_SKIP", "120"}, {"TVN_CAPTURE_EVERY", "30"}});
      ASSERT_EQ(r.exit_code, 0) << r.err;
      EXPECT_NE(read_file(dir_.file("settings.ini")).find(
                    "\nrotation=" + std::to_string(rotation + 90) + "\n"),
                std::string::npos)
          << "the keys reached the menu";
      Bmp hud, menu;
      ASSERT_TRUE(read_bmp(dir_.file("hud.bmp"), &hud));
      ASSERT_TRUE(read_bmp(dir_.file("menu.bmp"), &menu));
      const std::string name = "window-x" + std::to_string(scale) + "-" +
                               std::to_string(rotation) + "deg-";
      fs::copy_file(dir_.file("hud.bmp"), looks / (name + "hud.bmp"),
                    fs::copy_options::overwrite_existing);
      fs::copy_file(dir_.file("menu.bmp"), looks / (name + "menu.bmp"),
                    fs::copy_options::overwrite_existing);

      const int w = hud.width, h = hud.height;
      const bool turned = rotation == 90;
      const BezelConfig cfg{true, true, true, 0};
      const SDL_FRect g = BezelRenderer::compute_game_rect(w, h, cfg, turned);
      const float fh = float(h);
      const SDL_FRect band = turned ? SDL_FRect{0, 0, std::min(0.29613096f * float(w), g.x), fh}
                                    : SDL_FRect{0, 0, g.x, fh};
      const tvn_bezel::PlateGeom score = tvn_bezel::plate_geom(
          band, true, BezelRenderer::hiscore_plate_height(band.w, band.h), 0.012f * fh);
      // Texts are looked for beside the picture, which may hold any colour.
      EXPECT_TRUE(spread(hud, 0xFFD7EE, band).inside(rect_of(score))) << "1UP SCORE";
      const SDL_FRect whole{0, 0, float(w), fh};
      const Spread fps = spread(hud, 0xFFFF00, whole);
      EXPECT_GT(fps.count, 0) << "the frame rate is shown";
      EXPECT_FALSE(fps.meets(rect_of(score))) << "the frame rate covers the score plate";
      if (!turned) {
        const tvn_bezel::PlateGeom controls = tvn_bezel::plate_geom(
            band, true, BezelRenderer::hud_plate_height(band.w, band.h),
            score.y + score.h + 6);
        const SDL_FRect right{g.x + g.w, 0, float(w) - (g.x + g.w), fh};
        const tvn_bezel::PlateGeom stats = tvn_bezel::plate_geom(
            right, false, BezelRenderer::hud_plate_height(right.w, right.h), 0.012f * fh);
        EXPECT_TRUE(spread(hud, 0xB9FFD2, band).inside(rect_of(controls))) << "P1 CONTROLS";
        EXPECT_TRUE(spread(hud, 0x9BAFB9, band).inside(rect_of(controls))) << "START and COIN";
        EXPECT_TRUE(spread(hud, 0xB9E8FF, right).inside(rect_of(stats))) << "ARCADE HUD";
        EXPECT_TRUE(spread(hud, 0xF0B955, right).inside(rect_of(stats))) << "INTERP";
      }

      const Spread help = spread(menu, 0x6EC8E1, whole);
      EXPECT_GT(help.count, 0) << "the help line is shown";
      EXPECT_TRUE(help.inside(MenuUI::panel(w, h))) << "the help line leaves the panel";
    }
}

// Energy of `x` at `hz` (Goertzel), per sample.
double tone_power(const std::vector<int16_t> &x, double hz) {
  const double c = 2 * std::cos(2 * M_PI * hz / 48000);
  double s1 = 0, s2 = 0;
  for (int16_t v : x) {
    const double s0 = v + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return (s1 * s1 + s2 * s2 - c * s1 * s2) / double(x.size());
}

TEST_F(Window, DiskAudioHoldsTheTestTone) {
  const RunResult r =
      run_to_menu_shot({{"SDL_AUDIO_DRIVER", "disk"}, {"SDL_AUDIO_DISK_OUTPUT_FILE", "audio.raw"}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("audio: driver disk, rate control on, target 80 ms, cap 300 ms\n"),
            std::string::npos)
      << r.err;
  const std::string raw = read_file(dir_.file("audio.raw"));
  ASSERT_GT(raw.size(), 48000u * 4 / 2) << "half a second of 16-bit stereo";
  // The left channel of the second quarter second: the sound program's sine
  // of 29761 / 64 Hz stands far above frequencies the demo does not play.
  std::vector<int16_t> left;
  for (size_t i = 12000 * 4; i + 4 <= raw.size() && left.size() < 12000; i += 4)
    left.push_back(int16_t(uint8_t(raw[i]) | uint8_t(raw[i + 1]) << 8));
  const double tone = tone_power(left, 29761.0 / 64);
  for (double hz : {700.0, 1500.0, 2500.0}) EXPECT_GT(tone, 100 * tone_power(left, hz)) << hz;
  EXPECT_GT(tone, 1e7) << "audible";
}

}  // namespace
