#include "GameState.h"

GameState Game{};

void ResetGameState() {
    FreeKnowledgeLists();
    Game = GameState{};
    Game.Suggestion = {-1, -1, -1, -1};
    Game.Solution = {-1, -1, -1, -1};
    Game.Winner = -1;
}
