#include "frontend/sdl_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/settings.h"

namespace {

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

struct RendererCase {
  const char *list;
  std::set<std::string> available;  // "<default>" stands for SDL's own choice
  const char *tried;
  const char *messages;
  bool ok;
};

TEST(RendererList, TokensThenDefaultThenSoftware) {
  const RendererCase cases[] = {
      {"auto", {"<default>"}, "<default>", "", true},
      {"", {"<default>"}, "<default>", "", true},
      {"auto", {"software"}, "<default> software", "", true},
      {"opengl,auto", {"<default>"}, "opengl <default>",
       "renderer 'opengl' unavailable: E\nrenderer 'auto' unavailable: E\n", true},
      {",,software,", {"software"}, "software", "", true},
      {"vulkan,opengl,software", {"opengl", "software"}, "vulkan opengl",
       "renderer 'vulkan' unavailable: E\n", true},
      {"x", {}, "x <default> software", "renderer 'x' unavailable: E\n", false},
      {"Auto", {"<default>"}, "Auto <default>", "renderer 'Auto' unavailable: E\n", true},
  };
  for (const RendererCase &c : cases) {
    std::string tried;
    auto create = [&](const char *driver) {
      std::string name = driver ? driver : "<default>";
      tried += (tried.empty() ? "" : " ") + name;
      return c.available.count(name) > 0;
    };
    testing::internal::CaptureStderr();
    bool ok = create_first_renderer(c.list, create, [] { return "E"; });
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, c.ok) << "list \"" << c.list << "\"";
    EXPECT_EQ(tried, c.tried) << "list \"" << c.list << "\"";
    EXPECT_EQ(messages, c.messages) << "list \"" << c.list << "\"";
  }
}

}  // namespace
