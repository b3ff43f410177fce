// The program's version, as the window title and the menu show it.
#pragma once

inline constexpr char kTessivaneVersion[] = "0.3.1";
