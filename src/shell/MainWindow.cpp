// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Creating and destroying the main window's contents.
#include "MainWindow.h"

#include "CaseLogWindow.h"

#include <string>

#include "BoardView.h"
#include "MainWindowPlace.h"
#include "PieceNames.h"
#include "services/Paths.h"
#include "PhaseControls.h"
#include "Relaunch.h"
#include "TurnFlow.h"
#include "engine/Seats.h"
#include "engine/TurnEngine.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "modules/ModuleLoading.h"
#include "notes/NotesDraft.h"

HWND MainWindow = nullptr;
HMENU MainMenu = nullptr;
HWND StatusFrame = nullptr;
HWND StatusLine = nullptr;
HWND MessageLine = nullptr;
HWND RollDiceButton = nullptr;
HWND SuspectButton = nullptr;
HWND AccuseButton = nullptr;
HWND NotesButton = nullptr;
HWND DoneButton = nullptr;

namespace {

bool ModuleFailed = false;

// The box keeps the game's own text; the line on standard error also names
// the file and what is wrong with it.
void ReportModuleFailure(const char* text, const std::string& file, const std::string& problem) {
    const std::string detail = file + ": " + problem;
    MessageBoxWithDetail(nullptr, text, Tr("PROGRAM ERROR"), MB_ICONHAND, detail.c_str());
}

// Both modules are tried, so both failure boxes can appear, the card set's first.
bool LoadModules() {
    std::string problem;
    CardSetModule = LoadCardSetModule(Game.CardSetFile, &problem);
    bool ok = true;
    if (!IsModuleHandle(CardSetModule)) {
        ReportModuleFailure(Tr("Cards not loaded"), Game.CardSetFile, problem);
        ok = false;
    }
    const bool motives = Game.UseMotives != 0;
    ScreensModule = LoadScreensModule(DataDir, motives, &problem);
    if (!IsModuleHandle(ScreensModule)) {
        ReportModuleFailure(Tr("Screens not loaded"), ScreensFileName(motives), problem);
        ok = false;
    }
    return ok;
}

void CreateBar(HWND hwnd) {
    StatusFrame = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 10, 392, 128, 29, hwnd,
                               STATUS_FRAME_ID, ProgramInstance, nullptr);
    StatusLine = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 14, 399, 120, 18, hwnd,
                              STATUS_LINE_ID, ProgramInstance, nullptr);
    MessageLine = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 14, 431, 604, 18, hwnd,
                               MESSAGE_LINE_ID, ProgramInstance, nullptr);
    HWND* handles[BUTTON_COUNT] = {&RollDiceButton, &SuspectButton, &AccuseButton, &NotesButton, &DoneButton};
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        *handles[i] =
            CreateWindow("button", Tr(ButtonLabels[i]), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                         176 + 94 * i, 392, 80, 30, hwnd, ButtonIds[i], ProgramInstance, nullptr);
        EnableWindow(*handles[i], FALSE);
    }
}

// After a start in place (a new zoom): the windows that were open beside the
// board open again once the game is taken up (the message waits in the queue).
void ReopenWindowsOfLastRun(HWND hwnd) {
    for (const std::string& name : TakeWindowsToReopen())
        if (name == CASE_LOG_WINDOW) PostMessage(hwnd, WM_REOPEN_CASE_LOG, 0, 0);
}

}  // namespace

void ShowHumanOnStatusLine() {
    char text[NAME_WIDTH + 16];
    wsprintf(text, " 1 %s     ", Game.PlayerName);
    SetWindowText(StatusLine, text);
}

void ShowTurnOnStatusLine() {
    const int16_t c = Game.CurrentPlayer;
    const bool computersTurn = Game.Phase != GamePhase::NotStarted && c > 0 && c < PLAYER_COUNT;
    if (!computersTurn) return ShowHumanOnStatusLine();
    char text[NAME_WIDTH + 16];
    wsprintf(text, " %d %s     ", c + 1, Game.ComputerNames[c]);
    SetWindowText(StatusLine, text);
}

LRESULT CreateMainWindowContents(HWND hwnd) {
    MainWindow = hwnd;
    MainMenu = GetMenu(hwnd);
    ModuleFailed = false;
    if (!LoadModules()) {
        // Nothing more is set up: closing the window releases what was loaded.
        ModuleFailed = true;
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        return -1;
    }
    PrefetchBoardPictures(hwnd);  // decoded while the fonts and the controls are made
    MeasureFont(hwnd);
    CreateGameBrushes();
    CreateBar(hwnd);
    EnableMenuItem(MainMenu, CMD_SEE_HAND, MF_BYCOMMAND | MF_GRAYED);
    for (KnowledgeList& head : Game.KnowledgeHeads) head = nullptr;
    GiveOutPiecesAndCharacters();
    Game.Moving = 0;
    DealAfterOptions();
    ShowPhase(hwnd);
    ShowHumanOnStatusLine();
    CreatePieceNames(hwnd);
    SetAccessibleName(hwnd, TrC("the main window, as a screen reader names it", "Board"));
    SetNotesMarkListener(KeepMarksOfOpenNotes);
    ReopenWindowsOfLastRun(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

void DestroyMainWindowContents() {
    SetNotesMarkListener(nullptr);
    CloseCaseLogWindow();
    if (!ModuleFailed) KeepMainWindowPlace(MainWindow, IniPath);
    ForgetBoardBackdrop();
    ReleaseModule(CardSetModule);
    ReleaseModule(ScreensModule);
    FreeKnowledgeLists();
    DeleteGameBrushes();
    MainWindow = nullptr;
    MainMenu = nullptr;
    StatusFrame = StatusLine = MessageLine = nullptr;
    RollDiceButton = SuspectButton = AccuseButton = NotesButton = DoneButton = nullptr;
    PostQuitMessage(ModuleFailed ? 1 : 0);
}

ATOM RegisterMainClass(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, PROGRAM_ICON);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Lives as long as the class: kept across every window of the run.
    static HBRUSH background = CreateSolidBrush(MAIN_BACKGROUND);
    wc.hbrBackground = background;
    wc.lpszMenuName = PROGRAM_MENU;
    wc.lpszClassName = MAIN_CLASS_NAME;
    return RegisterClass(&wc);
}
