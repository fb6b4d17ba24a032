// The message history: every line the log has shown lately, in its colours, to be read again
// after it scrolled past (a rare find, a level-up). Opened by L or the mouse wheel, closed by
// Escape or its button; the game's rules never see it.
#pragma once

#include "state/game.h"

namespace quill {

// Fills the history's list, oldest line first with the newest chosen (the list shows its end),
// and shows it over the picture.
void OpenHistory(Game& g);
void CloseHistory(Game& g);
bool HistoryOpen(const Game& g);

}  // namespace quill
