/*
 * Checks loading, normalising, resetting and writing of the settings. Most tests compare
 * `settings_text` of two records rather than single fields, so an unexpected change in any written
 * field shows. Loading goes through a real file in a scratch folder that is gone once the record
 * is returned.
 */
#include "frontend/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/shell/scratch.h"

namespace {

// The writer's exact text for an untouched record, key order included.
constexpr char kDefaultText[] =
    "# Tessivane settings\nrom=\nwindow_scale=3\nrender_scale=1\naspect=0\nlinear=0\nshow_fps=0\n"
    "fullscreen=0\nvolume=100\nboost_db=18\naudio_remaster=1\nhd_textures=0\nbezel=1\n"
    "bezel_controls=1\nbezel_status=1\nscanlines=0\nrenderer=auto\nrotation=90\n";

Settings load_text(const std::string &text) {
  ScratchDir dir;
  write_file(dir.file("settings.ini"), text);
  Settings s;
  s.load(dir.file("settings.ini").c_str());
  return s;
}

// A literal whose NUL bytes belong to the text.
template <size_t N>
std::string with_nuls(const char (&text)[N]) {
  // The explicit length keeps embedded NULs, where a plain conversion would stop at the first; the
  // minus one drops the literal's own terminator.
  return std::string(text, N - 1);
}

struct LineCase {
  const char *name;
  std::string file;
  void (*expect)(Settings &);  // applied to the defaults
};

// googletest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class SettingsLines : public testing::TestWithParam<LineCase> {};

// Whole records are compared through the writer's text, so a line that
// changes more than it should shows too.
TEST_P(SettingsLines, LoadAsDefined) {
  Settings expected;
  GetParam().expect(expected);
  EXPECT_EQ(settings_text(load_text(GetParam().file)), settings_text(expected));
}

// Most numbers out of range fall back to the default instead of the nearest limit: volume -5 gives
// 100, not 0. Rotation is instead cut toward zero to quarter turns and wrapped: 45 gives 0, and
// 450 is five quarters, so 90. In the long-text case the first piece holds 511 characters, 4 of
// them "rom=", which leaves 507; the rest has no equals sign and is ignored.
const LineCase kLineCases[] = {
    {"RotationNegative", "rotation=-90\n", [](Settings &s) { s.rotation = 270; }},
    {"RotationOffGrid", "rotation=45\n", [](Settings &s) { s.rotation = 0; }},
    {"RotationPastTurn", "rotation=450\n", [](Settings &s) { s.rotation = 90; }},
    {"RotationFullTurn", "rotation=360\n", [](Settings &s) { s.rotation = 0; }},
    {"VolumeNegative", "volume=-5\n", [](Settings &s) { s.volume = 100; }},
    {"VolumeHigh", "volume=150\n", [](Settings &s) { s.volume = 100; }},
    {"BoostNegative", "boost_db=-1\n", [](Settings &s) { s.boost_db = 18; }},
    {"AspectNegative", "aspect=-1\n", [](Settings &s) { s.aspect = 0; }},
    {"ScanlinesHigh", "scanlines=3\n", [](Settings &s) { s.scanlines = 0; }},
    {"RenderScaleZero", "render_scale=0\n", [](Settings &s) { s.render_scale = 1; }},
    {"WindowScaleHigh", "window_scale=9\n", [](Settings &s) { s.window_scale = 3; }},
    {"WindowScaleTop", "window_scale=8\n", [](Settings &s) { s.window_scale = 8; }},
    {"SpaceBeforeKey", " volume=50\n", [](Settings &) {}},
    {"SpaceAfterKey", "volume = 50\n", [](Settings &) {}},
    {"UnitAfterNumber", "volume=50 dB\n", [](Settings &s) { s.volume = 50; }},
    {"SignAndBlanks", "volume=\t +42\nboost_db=x\n", [](Settings &s) {
       s.volume = 42;
       // Text without digits reads as 0, which is in range, so the default of 18 does not return.
       s.boost_db = 0;
     }},
    {"LastWins", "volume=10\nvolume=20\n", [](Settings &s) { s.volume = 20; }},
    {"CommentAndNoSign", "#volume=10\nvolume\n", [](Settings &) {}},
    {"EmptyRenderer", "renderer=\n", [](Settings &s) { s.renderer = ""; }},
    {"TextKeptWithSpaces", "rom=my roms/set one.zip\r\n",
     [](Settings &s) { s.rom = "my roms/set one.zip"; }},
    {"BoolAnyNonZero", "linear=2\nshow_fps=-1\nbezel=0\n", [](Settings &s) {
       // Any non-zero number counts as true, negative ones too.
       s.linear = s.show_fps = true;
       s.bezel = false;
     }},
    // Numbers past 32 bits saturate instead of wrapping into a valid value.
    {"HugeBoolStaysTrue", "linear=4294967296\n", [](Settings &s) { s.linear = true; }},
    {"HugeScaleOutOfRange", "window_scale=4294967298\n", [](Settings &s) { s.window_scale = 3; }},
    {"HugeNegativeRotation", "rotation=-99999999999999999999\n",
     [](Settings &s) { s.rotation = 270; }},
    // A line is read in pieces of 511 characters, each a line of its own.
    {"LongLineSplits", std::string(511, 'x') + "volume=33\n", [](Settings &s) { s.volume = 33; }},
    {"LongTextCut", "rom=" + std::string(600, 'a') + "\n",
     [](Settings &s) { s.rom = std::string(507, 'a'); }},
    {"BinaryBytes", with_nuls("\x01\xff=\x80\n\0volume=7\nvolume=6\0junk\n"),
     [](Settings &s) { s.volume = 6; }},
};

// googletest needs these names unique and made of letters, digits or underscores, so each `name`
// in the table must be too.
std::string case_name(const testing::TestParamInfo<LineCase> &c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, SettingsLines, testing::ValuesIn(kLineCases), case_name);

// Compares with fixed text, since two outputs of the writer would agree even if both had a wrong
// default.
TEST(Settings, MissingFileKeepsDefaults) {
  Settings s;
  s.load("/nonexistent/settings.ini");
  EXPECT_EQ(settings_text(s), kDefaultText);
}

// Comments, blank lines and unknown keys are not kept, and the keys come out in the writer's order
// whatever order they were read in.
TEST(Settings, RewriteGivesWriterTextWhateverTheLayout) {
  Settings s = load_text(
      "# mine\nrotation=180\r\n\nrenderer=opengl,software\nrom=a.zip\nunknown=1\nvolume=70\n");
  EXPECT_EQ(settings_text(s),
            "# Tessivane settings\nrom=a.zip\nwindow_scale=3\nrender_scale=1\naspect=0\n"
            "linear=0\nshow_fps=0\nfullscreen=0\nvolume=70\nboost_db=18\naudio_remaster=1\n"
            "hd_textures=0\nbezel=1\nbezel_controls=1\nbezel_status=1\nscanlines=0\n"
            "renderer=opengl,software\nrotation=180\n");
  // Loading the writer's own text and writing it again must change nothing.
  EXPECT_EQ(settings_text(load_text(settings_text(s))), settings_text(s));
}

TEST(Settings, ResetDefaultsKeepsRom) {
  Settings s = load_text("rom=x.zip\nvolume=3\nrenderer=software\n");
  s.reset_defaults();
  Settings expected;
  expected.rom = "x.zip";
  EXPECT_EQ(settings_text(s), settings_text(expected));
}

TEST(SettingsWrite, ReplacesTheFileWhole) {
  ScratchDir dir;
  const std::string path = dir.file("settings.ini");
  // Longer than the new text, so a write that did not shorten the file would leave a visible tail
  // of 'o'.
  write_file(path, std::string(5000, 'o'));
  Settings s;
  s.volume = 40;
  ASSERT_TRUE(settings_write(s, path.c_str()));
  EXPECT_EQ(read_file(path), settings_text(s));
  // The temporary file must not stay behind after a successful write.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(SettingsWrite, FailureLeavesTheOldFile) {
  ScratchDir dir;
  const std::string path = dir.file("settings.ini");
  write_file(path, "volume=12\n");
  // The temporary file cannot be made where folders take every name it may have.
  std::filesystem::create_directory(path + ".tmp");
  // Together with the plain ".tmp" this blocks the suffixes 1 to 99. If the writer could try
  // further names, the write would succeed and the test would fail.
  for (int i = 1; i < 100; i++) std::filesystem::create_directory(path + ".tmp." + std::to_string(i));
  EXPECT_FALSE(settings_write(Settings(), path.c_str()));
  EXPECT_EQ(read_file(path), "volume=12\n");

  // A missing parent folder is reported as a failure, not created.
  EXPECT_FALSE(settings_write(Settings(), dir.file("missing/settings.ini").c_str()));
}

}  // namespace
