// The program's windowed paths under a virtual X display of the test's own,
// with SDL's dummy audio driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/shell/run_binary.h"
#include "tests/shell/scratch.h"
#include "tests/shell/xvfb.h"

namespace {

class Display : public testing::Test {
 protected:
  static void SetUpTestSuite() { xvfb_ = std::make_unique<Xvfb>(); }
  static void TearDownTestSuite() { xvfb_.reset(); }
  void SetUp() override { ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start"; }

  // A windowed run ends by itself after the scripted menu screenshot.
  RunResult run(const std::vector<std::string> &args) {
    return run_tessivane(args, dir_.path(),
                         {{"DISPLAY", xvfb_->display()},
                          {"SDL_VIDEO_DRIVER", "x11"},
                          {"SDL_AUDIO_DRIVER", "dummy"},
                          {"TVN_MENU_SHOT", "menu.bmp"}});
  }

  static std::unique_ptr<Xvfb> xvfb_;
  ScratchDir dir_;
};

std::unique_ptr<Xvfb> Display::xvfb_;

TEST_F(Display, ListsTheDrivers) {
  RunResult r = run({"--list-renderers", TVN_TEST_ROMSET});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("video driver: x11\nrender drivers: ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find(" software"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_EQ(r.err, "") << "the listing comes before the notice";
}

TEST_F(Display, WindowedStartReachesWindowRendererAndAudio) {
  RunResult r = run({TVN_TEST_ROMSET});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Default settings: a tate picture in a 16:9 bezel at scale 3.
  EXPECT_NE(r.err.find("video driver x11, renderer "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(", window 1940x1091, output "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("audio unavailable"), std::string::npos) << r.err;
}

TEST_F(Display, SettingsAndRendererListShapeTheWindow) {
  write_file(dir_.file("settings.ini"), "window_scale=1\nrotation=0\nbezel=0\nrenderer=opengl\n");
  RunResult r = run({TVN_TEST_ROMSET, "--renderer", "nosuch,,software"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("renderer 'nosuch' unavailable: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("renderer software, window 426x224, output 426x224\n"), std::string::npos)
      << r.err;
  // The list from the command line is not saved over the setting.
  EXPECT_NE(read_file(dir_.file("settings.ini")).find("\nrenderer=opengl\n"), std::string::npos);
}

TEST_F(Display, BezelPreviewWritesAPicture) {
  RunResult r = run({"--bezel-preview", "preview.bmp"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string bmp = read_file(dir_.file("preview.bmp"));
  ASSERT_GT(bmp.size(), 54u);
  auto le = [&](size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = v << 8 | uint8_t(bmp[at + i]);
    return v;
  };
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(le(18, 4), 1280u);
  EXPECT_EQ(std::abs(int32_t(le(22, 4))), 720);  // negative when stored top-down
  // Panels and plates around the game rectangle: far more than its two fill colours.
  const uint32_t bytes_per_pixel = le(28, 2) / 8, data = le(10, 4);
  ASSERT_GE(bytes_per_pixel, 3u);
  ASSERT_GE(bmp.size(), data + 1280 * 720 * bytes_per_pixel);
  std::set<uint32_t> colours;
  for (size_t i = data; i + 3 <= bmp.size(); i += bytes_per_pixel * 7) colours.insert(le(i, 3));
  EXPECT_GT(colours.size(), 16u);
}

TEST_F(Display, BezelPreviewThatCannotBeWrittenFails) {
  RunResult r = run({"--bezel-preview", "no/such/folder/p.bmp"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("cannot write bezel preview no/such/folder/p.bmp: "), std::string::npos)
      << r.err;
}

// "auto" inside a list is never tried: its message must not repeat the error
// of the driver before it.
TEST_F(Display, EachRendererFailureHasItsOwnError) {
  write_file(dir_.file("settings.ini"), "window_scale=1\nrenderer=bogus,,auto\n");
  RunResult r = run({TVN_TEST_ROMSET});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const size_t bogus = r.err.find("renderer 'bogus' unavailable: ");
  ASSERT_NE(bogus, std::string::npos) << r.err;
  const std::string bogus_error =
      r.err.substr(bogus + 30, r.err.find('\n', bogus) - (bogus + 30));
  EXPECT_NE(bogus_error.find("bogus"), std::string::npos) << "names what failed: " << bogus_error;
  EXPECT_NE(r.err.find("\nrenderer 'auto' unavailable: auto works only as the whole list\n"),
            std::string::npos)
      << r.err;
}

// On a 1920 x 1080 screen the default window (1940 x 1091 for the tate
// picture in its bezel) would lose its right and bottom edges: it opens at the
// largest size of its shape that fits, and the setting keeps its value.
TEST(SmallDisplay, WindowFitsTheScreen) {
  Xvfb xvfb("1920x1080x24");
  ASSERT_FALSE(xvfb.display().empty()) << "Xvfb did not start";
  ScratchDir dir;
  const std::map<std::string, std::string> env = {{"DISPLAY", xvfb.display()},
                                                  {"SDL_VIDEO_DRIVER", "x11"},
                                                  {"SDL_AUDIO_DRIVER", "dummy"},
                                                  {"TVN_MENU_SHOT", "menu.bmp"}};
  RunResult r = run_tessivane({TVN_TEST_ROMSET, "--renderer", "software"}, dir.path(), env);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(", window 1920x1079, output 1920x1079\n"), std::string::npos) << r.err;
  EXPECT_NE(read_file(dir.file("settings.ini")).find("\nwindow_scale=3\n"), std::string::npos);

  // A window that fits is left as the settings make it.
  write_file(dir.file("settings.ini"), "window_scale=2\n");
  r = run_tessivane({TVN_TEST_ROMSET, "--renderer", "software"}, dir.path(), env);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(", window 1292x727, output 1292x727\n"), std::string::npos) << r.err;
}

// Without a display SDL cannot start its video: the program says so and stops.
TEST(NoDisplay, SdlInitFailures) {
  ScratchDir dir;
  const std::map<std::string, std::string> env = {{"DISPLAY", ""}, {"SDL_VIDEO_DRIVER", "x11"}};
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"--list-renderers"}, {"--bezel-preview", "p.bmp"},
        {TVN_TEST_ROMSET}}) {
    RunResult r = run_tessivane(args, dir.path(), env);
    EXPECT_EQ(r.exit_code, 1) << args[0];
    EXPECT_NE(r.err.find("SDL_Init failed: "), std::string::npos) << r.err;
  }
}

}  // namespace
