// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scores.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "language/Translate.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "platform/Dialogs.h"
#include "platform/Modules.h"
#include "platform/Windows.h"
#include "services/Paths.h"
#include "services/Settings.h"

namespace {

// The columns of the list, in dialog units from its left edge: win, loss
// and wrong at each level. The template's headings stand over them.
constexpr int SCORE_TAB_STOPS[] = {76, 100, 124, 166, 190, 214, 256, 280, 304};

// The player whose record was deleted plays on as "Human", and the next
// start agrees: the name is saved, so no name without a record comes back.
void BecomeHuman() {
    std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "%s", DEFAULT_PLAYER_NAME);
    WriteSetting(IniPath, KEY_PLNAME1, Game.PlayerName);
}

// The player records of the file; false when there are none to read. A
// file that is there but cannot be read is named in a box over `owner`,
// with the reason; the player keeps the name either way.
bool ReadRecordsOrSayWhy(HWND owner, std::vector<ScoreRecord>* records) {
    std::string why;
    if (ReadPlayerRecords(RecordsPath, records, &why)) return true;
    if (!why.empty()) {
        // TRANSLATORS: {file} is the records file's path, {problem} why it cannot be read.
        const std::string text = Fill(Tr("Players records not read: {file}: {problem}\nResults are not "
                                         "counted while the file cannot be read."),
                                      {{"file", RecordsPath}, {"problem", why}});
        MessageBox(owner, text.c_str(), "Vestrel", MB_ICONEXCLAMATION);
    }
    return false;
}

// Reset and Delete act on the selected line: gray while there is none.
void EnableScoreButtons(HWND dialog) {
    const bool selected = SendDlgItemMessage(dialog, SCORES_LIST, LB_GETCURSEL, 0, 0) != LB_ERR;
    EnableWindow(GetDlgItem(dialog, SCORES_RESET), selected);
    EnableWindow(GetDlgItem(dialog, SCORES_DELETE), selected);
}

// The name of the selected line: the text before its first TAB, at most 15
// bytes. False with no line selected.
bool SelectedName(HWND dialog, char (&name)[RECORD_NAME_BYTES]) {
    const LRESULT row = SendDlgItemMessage(dialog, SCORES_LIST, LB_GETCURSEL, 0, 0);
    if (row == LB_ERR) return false;
    const LRESULT length =
        SendDlgItemMessage(dialog, SCORES_LIST, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length < 0) return false;
    std::string line(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, SCORES_LIST, LB_GETTEXT, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(line.data()));
    const size_t tab = line.find('\t');
    CopyRecordName(line.c_str(), static_cast<int>(tab == std::string::npos ? line.size() : tab), name);
    return true;
}

void InitScores(HWND dialog) {
    SendDlgItemMessage(dialog, SCORES_LIST, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, SCORES_LIST, LB_SETTABSTOPS, std::size(SCORE_TAB_STOPS),
                       reinterpret_cast<LPARAM>(SCORE_TAB_STOPS));
    FillScoresList(dialog, SCORES_LIST);
    SetAccessibleName(GetDlgItem(dialog, SCORES_LIST), Tr("Players' records"));
    EnableScoreButtons(dialog);
}

// The list is not refilled: the line keeps its old numbers until the dialog
// opens again.
void ChangeSelected(HWND dialog, ScoreAction action) {
    char name[RECORD_NAME_BYTES];
    if (SelectedName(dialog, name)) UpdateScoreRecord(name, action);
}

}  // namespace

void ListPlayerNames(HWND combo) {
    std::vector<ScoreRecord> records;
    if (!ReadRecordsOrSayWhy(GetParent(combo), &records)) return;
    for (const ScoreRecord& record : records) {
        char name[RECORD_NAME_BYTES];
        RecordName(record, name);
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
}

bool HasPlayerRecord(const char* name) { return HasRecordNamed(RecordsPath, name); }

void AddPlayerRecord(const char* name) { AddRecord(RecordsPath, name); }

void UpdateScoreRecord(const char* name, ScoreAction action) {
    // Copied first: `name` may be PlayerName itself. A longer name has no
    // record; cut, it could count for another player.
    char target[NAME_WIDTH];
    if (std::strlen(name) >= sizeof target) return;
    std::memcpy(target, name, std::strlen(name) + 1);
    const bool changed = ApplyScoreAction(RecordsPath, target, action, Game.Level);
    if (changed && action == DeletePlayer && std::strcmp(target, Game.PlayerName) == 0) BecomeHuman();
}

void FillScoresList(HWND dialog, int listId) {
    std::vector<ScoreRecord> records;
    if (!ReadRecordsOrSayWhy(dialog, &records)) return;
    for (const ScoreRecord& record : records) {
        char line[SCORE_LINE_WIDTH];
        FormatScoreLine(record, line);
        const LRESULT at =
            SendDlgItemMessage(dialog, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        if (at >= 0)
            SetListItemAccessibleText(GetDlgItem(dialog, listId), static_cast<int>(at),
                                      SpokenScoreLine(record).c_str());
    }
}

INT_PTR DISPSCORESPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG:
            InitScores(dialog);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDCANCEL:  // "Done!", also the Escape key
                    EndDialog(dialog, 0);
                    return TRUE;
                case SCORES_RESET:
                    ChangeSelected(dialog, ResetScore);
                    return TRUE;
                case SCORES_DELETE:
                    ChangeSelected(dialog, DeletePlayer);
                    return TRUE;
                case SCORES_LIST:
                    if (HIWORD(wParam) != LBN_SELCHANGE) return FALSE;
                    EnableScoreButtons(dialog);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

void ShowScoresDialog(HWND owner) { DialogBox(GetProgramInstance(), SCORES_TEMPLATE, owner, DISPSCORESPROC); }
