// What the shell sees of the layer: the totals and the report text.
#pragma once

#include <string>

#include "native/q7_native.h"

tvn_native_stats_t native_stats();
std::string native_report();
