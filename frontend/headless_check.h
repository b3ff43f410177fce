// The headless command line checked before anything runs, so that a mistyped
// run stops with a reason instead of playing the wrong frames, writing a file
// named after an option or opening a window.
#pragma once

#include <string>

// How a headless run is asked for.
extern const char kHeadlessUsage[];

// What is wrong with the headless request on this command line, in one line
// without its end; empty when there is no "--headless" or the run can go.
std::string headless_problem(int argc, char **argv);
