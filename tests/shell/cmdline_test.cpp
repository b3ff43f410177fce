/*
 * Runs the command-line parsers over tables of cases: the choice of ROM path, the headless
 * arguments, the display request, the native options and the address lists. Except for the address
 * lists, a case's words go through an Argv, which supplies the program name at index 0 and the
 * closing null. Results with several fields are compared field by field or flattened into one
 * string by a describe() overload, so a mismatch shows the whole result at once.
 */
#include "frontend/cmdline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/headless.h"
#include "frontend/native_options.h"
#include "tests/shell/argv.h"
#include "tests/shell/scratch.h"

namespace {

// args only views an array that lives as long as the braced table it is written in, so a case must
// not outlive its table.
struct RomCase {
  std::initializer_list<const char *> args;
  const char *rom_setting;
  std::vector<std::string> files;  // present in the working folder
  const char *expected;
};

// The order is: the first argument that contains ".zip" and is no option, then the setting, then
// morrowick.zip, then roms/morrowick.zip, else an empty string. "a.zip.bak" counts because the
// text may stand anywhere in the argument.
TEST(RomPath, FirstRuleThatGivesOneWins) {
  const RomCase cases[] = {
      {{"game.zip"}, "", {}, "game.zip"},
      {{"--headless", "5", "x.ppm", "set.zip"}, "", {}, "set.zip"},
      {{"first.zip", "second.zip"}, "mine.zip", {}, "first.zip"},
      {{"a.zip.bak"}, "", {}, "a.zip.bak"},
      // The test is case-sensitive and skips options.
      {{"game.ZIP", "-x.zip"}, "", {}, ""},
      {{"game.ZIP"}, "", {"morrowick.zip"}, "morrowick.zip"},
      {{}, "mine.zip", {"morrowick.zip"}, "mine.zip"},
      {{}, "", {"roms/morrowick.zip"}, "roms/morrowick.zip"},
      {{}, "", {"morrowick.zip", "roms/morrowick.zip"}, "morrowick.zip"},
      {{}, "", {"roms/other.zip"}, ""},
  };
  for (const RomCase &c : cases) {
    // A new folder for each case, so that files of an earlier case cannot satisfy a later one.
    ScratchDir dir;
    // Made even for cases without files, since the entries under roms/ need their parent folder
    // before they are written.
    std::filesystem::create_directory(dir.path() / "roms");
    for (const std::string &f : c.files) write_file(dir.file(f), "zip");
    // The default names are relative, so the lookup depends on the working folder. Declared after
    // dir, this object is destroyed before it.
    WorkingDir in(dir.path());
    Argv a(c.args);
    // With no arguments argv()[1] is the closing null pointer, which must not be streamed as text,
    // hence the check of argc.
    EXPECT_EQ(choose_rom_path(a.argc(), a.argv(), c.rom_setting), c.expected)
        << "first argument " << (a.argc() > 1 ? a.argv()[1] : "(none)");
  }
}

// The result is the position of the first --headless with two more arguments behind it, or 0,
// which is free to mean "none" because the program name sits there. For "--headless 10" argc is 3
// and index 1 + 2 is already past the end, so the answer is 0.
TEST(HeadlessArgs, HandOverNeedsTwoArgumentsAfter) {
  struct Case {
    std::initializer_list<const char *> args;
    int index;
  } cases[] = {
      {{"--headless", "10", "o.ppm"}, 1},
      {{"x.zip", "--headless", "10", "o.ppm", "2"}, 2},
      {{"--headless", "10"}, 0},
      {{"x", "--headless", "10"}, 0},
      {{"--headless", "--headless", "a", "b"}, 1},
      {{"--headlessx", "1", "o.ppm"}, 0},
  };
  for (const Case &c : cases) {
    Argv a(c.args);
    EXPECT_EQ(headless_index(a.argc(), a.argv()), c.index) << a.argc() << " arguments";
  }
}

// A null output or wav prints as "-", since a string cannot be built from a null pointer.
std::string describe(const HeadlessArgs &h) {
  return "frames=" + std::to_string(h.frames) + " out=" + (h.output ? h.output : "-") +
         " scale=" + std::to_string(h.scale) + " wav=" + (h.wav ? h.wav : "-");
}

// Numbers are read from their leading digits: "3x" gives 3 and "abc" gives 0, while too large a
// count stops at 2147483647. A scale outside 1 to 4 becomes 1. The last --wav that has a value
// wins, so a bare one at the end leaves a.wav in place.
TEST(HeadlessArgs, Values) {
  struct Case {
    std::initializer_list<const char *> args;
    const char *expected;
  } cases[] = {
      {{"--headless", "600", "out.ppm", "2"}, "frames=600 out=out.ppm scale=2 wav=-"},
      {{"--headless", "1", "o.ppm", "4"}, "frames=1 out=o.ppm scale=4 wav=-"},
      {{"--headless", "1", "o.ppm", "5"}, "frames=1 out=o.ppm scale=1 wav=-"},
      {{"--headless", "1", "o.ppm", "0"}, "frames=1 out=o.ppm scale=1 wav=-"},
      {{"--headless", "1", "o.ppm", "-2"}, "frames=1 out=o.ppm scale=1 wav=-"},
      {{"--headless", "1", "o.ppm", "3x"}, "frames=1 out=o.ppm scale=3 wav=-"},
      {{"--headless", "abc", "o.ppm"}, "frames=0 out=o.ppm scale=1 wav=-"},
      {{"--headless", "99999999999", "o.ppm"}, "frames=2147483647 out=o.ppm scale=1 wav=-"},
      {{"--wav", "a.wav", "--headless", "1", "o.ppm", "--wav", "b.wav"},
       "frames=1 out=o.ppm scale=1 wav=b.wav"},
      {{"--wav", "a.wav", "--headless", "1", "o.ppm", "--wav"},
       "frames=1 out=o.ppm scale=1 wav=a.wav"},
  };
  for (const Case &c : cases) {
    Argv a(c.args);
    // headless_args takes the index found by headless_index; each case here has the two arguments
    // that make it nonzero.
    EXPECT_EQ(describe(headless_args(a.argc(), a.argv(), headless_index(a.argc(), a.argv()))),
              c.expected);
  }
}

// The last --renderer with a value replaces the setting, and the word after it is consumed even if
// it looks like an option. Only then does --handheld act, turning "auto" into its own list and
// leaving other values, even an empty one, alone. So "--renderer auto --handheld" over the setting
// "opengl" still ends with the handheld list.
TEST(DisplayRequest, HandheldAndRendererWalk) {
  struct Case {
    std::initializer_list<const char *> args;
    const char *setting;
    const char *renderers;
    bool handheld;
  } cases[] = {
      {{}, "auto", "auto", false},
      {{"--renderer", "opengl"}, "auto", "opengl", false},
      {{"--renderer", "a", "--renderer", "b"}, "auto", "b", false},
      {{"--renderer"}, "vulkan", "vulkan", false},
      {{"--renderer", "--handheld"}, "auto", "--handheld", false},
      {{"--handheld"}, "auto", "opengles2,vulkan,software", true},
      {{"--handheld"}, "direct3d11", "direct3d11", true},
      {{"--renderer", "auto", "--handheld"}, "opengl", "opengles2,vulkan,software", true},
      {{"--handheld", "--renderer"}, "", "", true},
  };
  for (const Case &c : cases) {
    Argv a(c.args);
    DisplayRequest r = display_request(a.argc(), a.argv(), c.setting);
    EXPECT_EQ(r.renderers, c.renderers) << a.argc() << " arguments, setting " << c.setting;
    EXPECT_EQ(r.handheld, c.handheld) << a.argc() << " arguments, setting " << c.setting;
  }
}

std::string hex_list(const std::vector<uint32_t> &list) {
  std::string s;
  // The longest item is a comma, eight hex digits and the final zero: 10 bytes.
  char item[16];
  for (uint32_t v : list) {
    std::snprintf(item, sizeof item, "%s%x", s.empty() ? "" : ",", v);
    s += item;
  }
  return s;
}

std::string describe(const NativeOptions &o) {
  return std::string("native=") + (o.native ? "1" : "0") + " verify=" + (o.verify ? "1" : "0") +
         " report=" + (o.report ? "1" : "0") + " force=" + (o.force ? "1" : "0") +
         " in=" + o.profile_in.value_or("-") + " out=" + o.profile_out.value_or("-") +
         " only=" + hex_list(o.only_list) + " skip=" + hex_list(o.skip_list);
}

// Options apply from left to right, so a later --native cancels --interpreter, while verify stays
// set beside native=0. A repeated --native-only adds to its list: "1" then "3" gives 1,3.
TEST(NativeOptions, Walk) {
  struct Case {
    std::initializer_list<const char *> args;
    const char *expected;
  } cases[] = {
      {{}, "native=1 verify=0 report=0 force=0 in=- out=- only= skip="},
      {{"--interpreter", "--native"}, "native=1 verify=0 report=0 force=0 in=- out=- only= skip="},
      {{"--native-verify", "--interpreter"},
       "native=0 verify=1 report=0 force=0 in=- out=- only= skip="},
      {{"--native-profile", "p.txt", "--native-profile-out", "o.txt", "--native-report",
        "--native-force"},
       "native=1 verify=0 report=1 force=1 in=p.txt out=o.txt only= skip="},
      // A value that looks like an option is still the value.
      {{"--native-profile", "--interpreter"},
       "native=1 verify=0 report=0 force=0 in=--interpreter out=- only= skip="},
      {{"--interpreter", "--native-profile"},
       "native=0 verify=0 report=0 force=0 in=- out=- only= skip="},
      {{"--native-only", "55a,0291d6"},
       "native=1 verify=0 report=0 force=0 in=- out=- only=55a,291d6 skip="},
      {{"--native-only", "1", "--native-skip", "2", "--native-only", "3"},
       "native=1 verify=0 report=0 force=0 in=- out=- only=1,3 skip=2"},
      {{"--Native", "--native-onl", "x"},
       "native=1 verify=0 report=0 force=0 in=- out=- only= skip="},
  };
  for (const Case &c : cases) {
    Argv a(c.args);
    EXPECT_EQ(describe(parse_native_options(a.argc(), a.argv())), c.expected);
  }
}

// Items are hexadecimal, with or without 0x, and one without digits counts as 0. Only a comma
// directly after an item leads to the next, so "12g4,5" ends at 12, while the two last commas of
// "0x10, 0X20,," add two zeros. Values too large for 32 bits become ffffffff.
TEST(NativeOptions, AddressLists) {
  struct Case {
    const char *text;
    const char *expected;
  } cases[] = {
      {"55a,0291d6", "55a,291d6"},
      {"55a;12", "55a"},
      {",5", "0,5"},
      {"0x10, 0X20,,", "10,20,0,0"},
      {"", "0"},
      {"12g4,5", "12"},
      {"ffffffffff,1", "ffffffff,1"},
      {"0x", "0"},
  };
  for (const Case &c : cases) {
    std::vector<uint32_t> list;
    parse_address_list(c.text, list);
    EXPECT_EQ(hex_list(list), c.expected) << "list \"" << c.text << "\"";
  }
}

}  // namespace
