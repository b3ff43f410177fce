/*
 * Checks how press texts are read, one at a time and as lists from arguments or an environment
 * text, and how presses change a frame's input words. The `describe` overloads turn presses into
 * short text, so one string comparison covers the key and both ends.
 */
#include "frontend/press.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/argv.h"

namespace {

std::string describe(const std::optional<Press> &p) {
  if (!p) return "none";
  return std::string(1, p->key) + " " + std::to_string(p->from) + ".." + std::to_string(p->to);
}

// Reading stops after the second number, so a second item or junk behind it is ignored here.
// Blanks may stand before a number but not before the colon or the dash, and 99999999999 saturates
// to 2147483647 even though the range then runs backwards.
TEST(Press, Parse) {
  struct Case {
    const char *text;
    const char *expected;
  } cases[] = {
      {"5:60-64", "5 60..64"},
      {"5:60-64,1:200-205", "5 60..64"},
      {"z: 10- \t20junk", "z 10..20"},
      {"1:-5--3", "1 -5..-3"},
      {"Z:0-10", "Z 0..10"},
      {"::1-2", ": 1..2"},
      {"x:99999999999-1", "x 2147483647..1"},
      {"1:5 -10", "none"},
      {"1:5", "none"},
      {"1:5-", "none"},
      {"1:-", "none"},
      {"15-20", "none"},
      {"1 :5-6", "none"},
      {"", "none"},
  };
  for (const Case &c : cases) EXPECT_EQ(describe(parse_press(c.text)), c.expected) << c.text;
}

std::string describe(const PressList &list) {
  std::string s;
  for (const Press &p : list) s += (s.empty() ? "" : ", ") + describe(p);
  return s;
}

// A value that does not parse is dropped without ending the scan, and a last `--press` with
// nothing after it adds nothing.
TEST(Press, ListsFromArgumentsAndEnvironment) {
  Argv a({"--press", "5:10-12", "--press", "bad", "x.zip", "--press", "1:0-0", "--press"});
  EXPECT_EQ(describe(press_args(a.argc(), a.argv())), "5 10..12, 1 0..0");

  EXPECT_EQ(describe(press_env("5:60-64,1:200-205")), "5 60..64, 1 200..205");
  EXPECT_EQ(describe(press_env(",,5:1-2,,junk,")), "5 1..2");
  EXPECT_EQ(describe(press_env("")), "");
}

struct ApplyCase {
  PressList presses;
  int32_t frame;
  uint16_t buttons, dirs;
  uint8_t system;
};

// A cleared bit means held: '5' takes 0x10 out of 0xFE, giving 0xEE. In the overlapping case at
// frame 3, '1' clears 0x1000 and both 'z' presses clear the same 0x0001, giving 0xEFFE, while 'r'
// ended at frame 0.
TEST(Press, ApplyClearsTheControlsBitsWhileHeld) {
  const ApplyCase cases[] = {
      {{{'1', 0, 0}}, 0, 0xEFFF, 0xFFFF, 0xFE},
      {{{'2', 0, 0}}, 0, 0xDFFF, 0xFFFF, 0xFE},
      {{{'5', 0, 0}}, 0, 0xFFFF, 0xFFFF, 0xEE},
      {{{'u', 0, 0}}, 0, 0xFFFF, 0xFFFE, 0xFE},
      {{{'d', 0, 0}}, 0, 0xFFFF, 0xFFFD, 0xFE},
      {{{'l', 0, 0}}, 0, 0xFFFF, 0xFFFB, 0xFE},
      {{{'r', 0, 0}}, 0, 0xFFFF, 0xFFF7, 0xFE},
      {{{'z', 0, 0}}, 0, 0xFFFE, 0xFFFF, 0xFE},
      {{{'x', 0, 0}}, 0, 0xFFFD, 0xFFFF, 0xFE},
      // Held from `from` to `to` inclusive, never when they are the wrong way round.
      {{{'5', 10, 12}}, 9, 0xFFFF, 0xFFFF, 0xFE},
      {{{'5', 10, 12}}, 10, 0xFFFF, 0xFFFF, 0xEE},
      {{{'5', 10, 12}}, 12, 0xFFFF, 0xFFFF, 0xEE},
      {{{'5', 10, 12}}, 13, 0xFFFF, 0xFFFF, 0xFE},
      {{{'z', 100, 50}}, 75, 0xFFFF, 0xFFFF, 0xFE},
      {{{'9', 0, 100}, {'Z', 0, 100}, {':', 0, 100}}, 5, 0xFFFF, 0xFFFF, 0xFE},
      {{{'1', 0, 5}, {'z', 3, 8}, {'z', 0, 9}, {'r', -10, 0}}, 3, 0xEFFE, 0xFFFF, 0xFE},
      {{{'r', -10, 0}}, -10, 0xFFFF, 0xFFF7, 0xFE},
  };
  for (const ApplyCase &c : cases) {
    InputWords in;
    apply_presses(c.presses, c.frame, in);
    EXPECT_EQ(in.buttons, c.buttons) << describe(c.presses) << " at " << c.frame;
    EXPECT_EQ(in.dirs, c.dirs) << describe(c.presses) << " at " << c.frame;
    EXPECT_EQ(in.system, c.system) << describe(c.presses) << " at " << c.frame;
  }
}

}  // namespace
