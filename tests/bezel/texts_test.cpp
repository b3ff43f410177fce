// The texts of the HUD: score digits, frame number, area, lives, foot lines.
#include <gtest/gtest.h>

#include <cstdint>

#include "frontend/bezel_parts.h"

namespace {

TEST(BezelTexts, ScoreShowsItsLowSevenDigits) {
  // The score is cut to its last seven digits and printed without padding, so 12345678 gives
  // "2345678" and 10000000 leaves a single "0". UINT64_MAX, which ends in 9551615, shows that the
  // cut is made on the full 64 bits.
  const std::pair<uint64_t, const char *> cases[] = {
      {0, "0"},        {24850, "24850"},      {9999999, "9999999"},
      {10000000, "0"}, {12345678, "2345678"}, {UINT64_MAX, "9551615"}};
  for (const auto &[score, text] : cases) EXPECT_EQ(tvn_bezel::score_text(score), text) << score;
}

TEST(BezelTexts, FrameShowsItsLowSixDigits) {
  // Zeros that lead after the cut are dropped: 3000123 leaves 000123 and shows as "F123".
  const std::pair<uint64_t, const char *> cases[] = {
      {0, "F0"}, {3600, "F3600"}, {999999, "F999999"}, {3000123, "F123"}, {UINT64_MAX, "F551615"}};
  for (const auto &[frame, text] : cases) EXPECT_EQ(tvn_bezel::frame_text(frame), text) << frame;
}

TEST(BezelTexts, AreaOnlyInGame) {
  struct {
    bool in_game;
    int area;
    // The dashes stand for two things: an area of 0 or below while in game, and any area at all,
    // even a valid 3, outside it.
    const char *text;
  } const cases[] = {
      {true, 3, "3"}, {true, 256, "256"}, {true, 0, "--"}, {true, -4, "--"}, {false, 3, "--"}};
  for (const auto &c : cases) {
    GameTelemetry tm;
    tm.in_game = c.in_game;
    tm.area = c.area;
    EXPECT_EQ(tvn_bezel::area_text(tm), c.text) << c.in_game << " " << c.area;
  }
}

TEST(BezelTexts, LivesAsIconsAndMore) {
  struct {
    int lives, icons;
    // Icons stop at five and the text carries the rest, so 7 lives are 5 icons and "+2". A
    // negative count draws nothing.
    const char *more;
  } const cases[] = {{-7, 0, ""}, {0, 0, ""},   {1, 1, ""},   {3, 3, ""},
                     {5, 5, ""},  {6, 5, "+1"}, {7, 5, "+2"}, {1000, 5, "+995"}};
  for (const auto &c : cases) {
    EXPECT_EQ(tvn_bezel::life_icons(c.lives), c.icons) << c.lives;
    EXPECT_EQ(tvn_bezel::extra_lives_text(c.lives), c.more) << c.lives;
  }
}

TEST(BezelTexts, FootLines) {
  // Rounded to the nearest whole number; cutting off the fraction would give 58.
  EXPECT_EQ(tvn_bezel::fps_text(58.9f), "59 FPS");
  EXPECT_EQ(tvn_bezel::fps_text(0), "0 FPS");
  EXPECT_EQ(tvn_bezel::scale_text(2, true), "x2 HD");
  EXPECT_EQ(tvn_bezel::scale_text(1, false), "x1");
  EXPECT_STREQ(tvn_bezel::mode_text(true), "NATIVE");
  EXPECT_STREQ(tvn_bezel::mode_text(false), "INTERP");
}

}  // namespace
