#include "Scores.h"

// The records file is not kept yet: results are not counted.
void ListPlayerNames(HWND) {}
bool HasPlayerRecord(const char*) { return false; }
void AddPlayerRecord(const char*) {}
void UpdateScoreRecord(const char*, ScoreAction) {}
void FillScoresList(HWND, int) {}
void ShowScoresDialog(HWND) {}
