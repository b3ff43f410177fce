/*
 * Fetches the layer's totals by value and captures its report as a string, through a temporary
 * file sized by its end position.
 */
#include "tests/native/layer_view.h"

#include <cstdio>

tvn_native_stats_t native_stats() {
  tvn_native_stats_t s;
  q7_native_stats(&s);
  return s;
}

std::string native_report() {
  FILE *f = std::tmpfile();
  q7_native_report(f);
  std::string text(size_t(std::ftell(f)), '\0');
  std::rewind(f);
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return text;
}
