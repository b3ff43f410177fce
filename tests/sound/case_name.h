// Test names for tables of cases: the row's name with every character that a
// test name may not hold replaced by '_'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <class Case>
std::string case_name(const testing::TestParamInfo<Case> &info) {
  std::string n = info.param.name;
  for (char &c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}
