#pragma once
// The players records: wins, losses and wrong accusations per name and level,
// kept in the records file beside the program, and the Scores dialog.
#include "platform/Types.h"

// What a finished game or the Scores dialog does to one record.
enum ScoreAction { RecordLoss, RecordWin, RecordWrong, ResetScore, DeletePlayer };

// Adds the name of every live record, in file order, to the combo box's list.
// A records file that cannot be read sets PlayerName to "Human".
void ListPlayerNames(HWND combo);
// True when a live record has exactly this name (letter case counts).
bool HasPlayerRecord(const char* name);
// A new zeroed record: into the first deleted slot, else after the last full record.
void AddPlayerRecord(const char* name);
// Applies the action to the first record whose name equals `name` exactly.
void UpdateScoreRecord(const char* name, ScoreAction action);
// One formatted line per live record into the dialog's list box.
void FillScoresList(HWND dialog, int listId);
void ShowScoresDialog(HWND owner);
