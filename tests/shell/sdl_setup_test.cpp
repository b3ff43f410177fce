/*
 * Table tests for the window's wanted size, for fitting that size into the usable screen area, and
 * for the order in which renderers are tried. The renderer test opens no window: a lambda stands
 * in for the creation step, records each attempt and succeeds only for the names its case lists.
 */
#include "frontend/sdl_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/settings.h"

namespace {

// Without the bezel, a quarter turn at scale 3 gives 224 * 3 = 672 by 320 * 3 = 960; at 0 and 180
// degrees the height is 224 times the scale. With the bezel the sizes are about 16:9 at every
// rotation listed.
TEST(WindowSize, ByRotationAndBezel) {
  struct Case {
    int scale, rotation;
    bool bezel;
    int width, height;
  } cases[] = {
      {3, 90, true, 1940, 1091},  {3, 90, false, 672, 960},  {3, 0, true, 1194, 672},
      {3, 0, false, 1280, 672},   {1, 270, true, 647, 364},  {8, 180, false, 3413, 1792},
      {1, 180, true, 398, 224},   {8, 270, true, 5172, 2909},
  };
  for (const Case &c : cases) {
    Settings s;
    s.window_scale = c.scale;
    s.rotation = c.rotation;
    s.bezel = c.bezel;
    WindowSize w = window_size(s);
    EXPECT_EQ(w.width, c.width) << c.scale << "x, " << c.rotation << " deg, bezel " << c.bezel;
    EXPECT_EQ(w.height, c.height) << c.scale << "x, " << c.rotation << " deg, bezel " << c.bezel;
  }
}

// The tighter side sets the factor and the other side is rounded down: for 1940x1091 on 1920x1040,
// 1940 * 1040 / 1091 is 1849.3, so the width is 1849.
TEST(WindowFit, ShrinksToTheUsableAreaKeepingTheShape) {
  struct Case {
    WindowSize wanted, usable, fitted;
  } cases[] = {
      {{1940, 1091}, {1920, 1080}, {1920, 1079}},  // the default tate window, width-bound
      {{1940, 1091}, {1920, 1040}, {1849, 1040}},  // under a panel: height-bound
      {{1940, 1091}, {2048, 1536}, {1940, 1091}},  // fits: unchanged
      {{1940, 1091}, {1940, 1091}, {1940, 1091}},  // exactly
      {{672, 960}, {1366, 728}, {509, 728}},
      {{5172, 2909}, {3840, 2160}, {3840, 2159}},
      {{1280, 672}, {1280, 600}, {1142, 600}},
      {{1194, 672}, {0, 0}, {1194, 672}},  // area unknown: unchanged
      {{1000, 10}, {100, 100}, {100, 1}},  // never below one pixel
  };
  for (const Case &c : cases) {
    const WindowSize f = fit_window(c.wanted, c.usable);
    SCOPED_TRACE(testing::Message() << c.wanted.width << "x" << c.wanted.height << " on "
                                    << c.usable.width << "x" << c.usable.height);
    EXPECT_EQ(f.width, c.fitted.width);
    EXPECT_EQ(f.height, c.fitted.height);
    // A zero area means no limit is known, so the bounds hold only for a real one.
    if (c.usable.width > 0) {
      EXPECT_LE(f.width, c.usable.width);
      EXPECT_LE(f.height, c.usable.height);
    }
  }
}

struct RendererCase {
  const char *list;
  std::set<std::string> available;  // "<default>" stands for SDL's own choice
  // Names in the order they were attempted, joined by spaces.
  const char *tried;
  const char *messages;
  bool ok;
};

// Attempts end at the first success, so "vulkan,opengl,software" never reaches software. Only
// failed tokens of the list are reported; the default and software fallbacks fail silently, as the
// "x" case shows. Empty tokens are skipped, and names are case-sensitive: "Auto" is tried as a
// driver.
TEST(RendererList, TokensThenDefaultThenSoftware) {
  const RendererCase cases[] = {
      {"auto", {"<default>"}, "<default>", "", true},
      {"", {"<default>"}, "<default>", "", true},
      {"auto", {"software"}, "<default> software", "", true},
      {"opengl,auto", {"<default>"}, "opengl <default>",
       "renderer 'opengl' unavailable: no opengl\n"
       "renderer 'auto' unavailable: auto works only as the whole list\n",
       true},
      // "auto" is reported with its own reason, not the previous driver's error.
      {"bogus,,auto", {"<default>"}, "bogus <default>",
       "renderer 'bogus' unavailable: no bogus\n"
       "renderer 'auto' unavailable: auto works only as the whole list\n",
       true},
      {",,software,", {"software"}, "software", "", true},
      {"vulkan,opengl,software", {"opengl", "software"}, "vulkan opengl",
       "renderer 'vulkan' unavailable: no vulkan\n", true},
      {"x", {}, "x <default> software", "renderer 'x' unavailable: no x\n", false},
      {"Auto", {"<default>"}, "Auto <default>", "renderer 'Auto' unavailable: no Auto\n", true},
  };
  for (const RendererCase &c : cases) {
    std::string tried, error;
    auto create = [&](const char *driver) {
      // A null driver is the request for SDL's own choice.
      std::string name = driver ? driver : "<default>";
      tried += (tried.empty() ? "" : " ") + name;
      error = "no " + name;  // each failure's own error
      return c.available.count(name) > 0;
    };
    testing::internal::CaptureStderr();
    bool ok = create_first_renderer(c.list, create, [&] { return error.c_str(); });
    // This also ends the capture, so failures reported below reach the real stderr.
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, c.ok) << "list \"" << c.list << "\"";
    EXPECT_EQ(tried, c.tried) << "list \"" << c.list << "\"";
    EXPECT_EQ(messages, c.messages) << "list \"" << c.list << "\"";
  }
}

}  // namespace
