// The in-game settings menu: four tabs of rows drawn over the game with
// SDL's debug font, each row changing one setting with Left, Right or Enter.
#pragma once

#include <SDL3/SDL.h>

#include <string>
#include <vector>

struct Settings;

struct MenuAction {
  bool close = false;
  bool quit = false;
  bool fullscreen_changed = false;
};

class MenuUI {
 public:
  int tab = 0;
  int row = 0;  // -1: the tab bar has the focus

  static int item_count(int tab);
  void next_tab();
  void prev_tab();

  MenuAction handle_key(SDL_Keycode key, Settings &settings);
  void render(SDL_Renderer *renderer, int w, int h, const Settings &settings,
              const char *version) const;

  // What row `r` of tab `t` shows, and the help line of the focus.
  static std::string row_text(int t, int r, const Settings &settings);
  std::string help() const;

  // The panel's rectangle in a w x h output, in output pixels.
  static SDL_FRect panel(int w, int h);
};

// `text` cut at spaces into lines of at most `width` characters; a word
// longer than a line is cut too.
std::vector<std::string> wrap_words(const std::string &text, size_t width);
