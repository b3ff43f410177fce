#include "frontend/text_number.h"

#include <algorithm>
#include <cstdlib>

int32_t text_to_int(const char *s, const char **end) {
  char *stop = nullptr;
  // strtoll saturates at its own limits; the clamp below brings that to 32 bits.
  long long v = std::strtoll(s, &stop, 10);
  if (end) *end = stop;
  return int32_t(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

int32_t text_to_int(const char *s) { return text_to_int(s, nullptr); }
