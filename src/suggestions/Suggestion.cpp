#include "Suggestion.h"

// The suggestion dialogs are not in the game yet: a suggestion is taken as
// cancelled, so the turn goes on as if none had been made.
int16_t MakeSuggestion(HWND, int16_t) { return 0; }
