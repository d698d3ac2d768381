#pragma once
// The players records: wins, losses and wrong accusations per name and level.
#include "platform/Types.h"

enum ScoreResult { RecordWin, RecordLoss, RecordWrong };

void ShowScoresDialog(HWND owner);
void UpdateScoreRecord(const char* playerName, ScoreResult result);
