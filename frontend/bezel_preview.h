// "--bezel-preview": one frame of the 16:9 layout drawn off-screen and saved
// as a BMP, to look at the bezel art without running the game.
#pragma once

// With `with_menu` the settings menu is drawn over it. Returns the exit code.
int bezel_preview(const char *bmp_path, bool with_menu);
