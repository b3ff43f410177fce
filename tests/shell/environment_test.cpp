/*
 * Checks that two numeric settings read from the environment fall back to their defaults when the
 * variable is unset or its value is out of range. An EnvVar holds the variable for one case, so
 * each read sees just that case's value.
 */
#include "frontend/environment.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

// Sets one variable (or removes it for null) for the length of a case.
class EnvVar {
 public:
  EnvVar(const char *name, const char *value) : name_(name) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Removes the variable instead of restoring a value it had before the case.
  ~EnvVar() { unsetenv(name_); }
  // A copy's destructor would unset the variable while the original still needs it.
  EnvVar(const EnvVar &) = delete;
  EnvVar &operator=(const EnvVar &) = delete;

 private:
  // Not a copy of the text, so the name must outlive the object; the literals used here do.
  const char *name_;
};

// Lags 0 to 3 are accepted and others give 2. "abc" reads as 0, which is in range, so it does not
// give the default.
TEST(Environment, SpriteLagWithinTheHistory) {
  struct Case {
    const char *value;
    int lag;
  } cases[] = {
      {nullptr, 2}, {"0", 0}, {"3", 3}, {"4", 2}, {"16", 2}, {"-1", 2}, {"abc", 0}, {"1x", 1},
  };
  for (const Case &c : cases) {
    EnvVar v("TVN_SPRLAG", c.value);
    EXPECT_EQ(sprite_lag(), c.lag) << "TVN_SPRLAG=" << (c.value ? c.value : "(unset)");
  }
}

// Zero, negative and non-finite values all give 80; "abc" does too, unlike for the lag.
TEST(Environment, AudioTargetPositive) {
  struct Case {
    const char *value;
    double ms;
  } cases[] = {
      {nullptr, 80}, {"120", 120}, {"12.5", 12.5}, {"0", 80},
      {"-5", 80},    {"abc", 80},  {"nan", 80},    {"inf", 80},
  };
  for (const Case &c : cases) {
    EnvVar v("TVN_AUDIO_TARGET_MS", c.value);
    EXPECT_EQ(audio_target_ms(), c.ms) << "TVN_AUDIO_TARGET_MS=" << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
