#include "Scores.h"

// The records file is not kept yet: results are not counted.
void ShowScoresDialog(HWND) {}
void UpdateScoreRecord(const char*, ScoreResult) {}
