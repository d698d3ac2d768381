// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Creating and destroying the main window's contents.
#include "MainWindow.h"

#include <string>

#include "BoardView.h"
#include "Paths.h"
#include "model/Deal.h"
#include "model/GameState.h"
#include "modules/ModuleIds.h"
#include "modules/ModuleLoading.h"

HINSTANCE ProgramInstance = nullptr;
HWND MainWindow = nullptr;
HMENU MainMenu = nullptr;
HINSTANCE CardSetModule = nullptr;
HINSTANCE ScreensModule = nullptr;
int16_t LineHeight = 0;
int16_t CharWidth = 0;
HWND StatusFrame = nullptr;
HWND StatusLine = nullptr;
HWND RollDiceButton = nullptr;
HWND SuspectButton = nullptr;
HWND AccuseButton = nullptr;
HWND NotesButton = nullptr;
HWND DoneButton = nullptr;
HBRUSH RedBrush = nullptr;
HBRUSH YellowBrush = nullptr;
HBRUSH BlackBrush = nullptr;
HBRUSH WhiteBrush = nullptr;

namespace {

bool ModuleFailed = false;

void DeleteBrush(HBRUSH& brush) {
    if (brush) DeleteObject(brush);
    brush = nullptr;
}

// The box keeps the game's own text; the line on standard error also names
// the file and what is wrong with it.
void ReportModuleFailure(const char* text, const std::string& file, const std::string& problem) {
    const std::string detail = file + ": " + problem;
    MessageBoxWithDetail(nullptr, text, "PROGRAM ERROR", MB_ICONHAND, detail.c_str());
}

// Both modules are tried, so both failure boxes can appear, the card set's first.
bool LoadModules() {
    std::string problem;
    CardSetModule = LoadCardSetModule(Game.CardSetFile, &problem);
    bool ok = true;
    if (!IsModuleHandle(CardSetModule)) {
        ReportModuleFailure("Cards not loaded", Game.CardSetFile, problem);
        ok = false;
    }
    const bool motives = Game.UseMotives != 0;
    ScreensModule = LoadScreensModule(ProgramDir, motives, &problem);
    if (!IsModuleHandle(ScreensModule)) {
        ReportModuleFailure("Screens not loaded", ScreensFileName(motives), problem);
        ok = false;
    }
    return ok;
}

void MeasureFont(HWND hwnd) {
    HDC hdc = GetDC(hwnd);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    LineHeight = static_cast<int16_t>(tm.tmHeight + tm.tmExternalLeading);
    CharWidth = static_cast<int16_t>(tm.tmAveCharWidth);
    ReleaseDC(hwnd, hdc);
}

void CreateBar(HWND hwnd) {
    StatusFrame = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 10, 392, 128, 29, hwnd,
                               STATUS_FRAME_ID, ProgramInstance, nullptr);
    StatusLine = CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 14, 399, 120, 18, hwnd,
                              STATUS_LINE_ID, ProgramInstance, nullptr);
    HWND* handles[BUTTON_COUNT] = {&RollDiceButton, &SuspectButton, &AccuseButton, &NotesButton, &DoneButton};
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        *handles[i] = CreateWindow("button", ButtonLabels[i], WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                   176 + 94 * i, 392, 80, 30, hwnd, ButtonIds[i], ProgramInstance, nullptr);
        EnableWindow(*handles[i], FALSE);
    }
}

}  // namespace

void GiveOutPiecesAndCharacters() {
    Game.Players[0].piece = Game.PieceSetting;
    Game.Players[0].character = Game.CharacterSetting;
    for (int i = 1; i < PLAYER_COUNT; ++i) {
        const PlayerRecord& before = Game.Players[i - 1];
        Game.Players[i].piece =
            static_cast<int16_t>(before.piece < PIECE_YELLOW ? before.piece + 1 : PIECE_RED);
        Game.Players[i].character =
            static_cast<int16_t>(before.character < SUSPECT_COUNT - 1 ? before.character + 1 : 0);
    }
}

void ShowHumanOnStatusLine() {
    char text[NAME_WIDTH + 16];
    wsprintf(text, " 1 %s     ", Game.PlayerName);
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
    MeasureFont(hwnd);
    RedBrush = CreateSolidBrush(0x000000FF);
    YellowBrush = CreateSolidBrush(0x0000FFFF);
    BlackBrush = CreateSolidBrush(0x00000000);
    WhiteBrush = CreateSolidBrush(0x00FFFFFF);
    CreateBar(hwnd);
    EnableMenuItem(MainMenu, CMD_UNDO_MOVE, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(MainMenu, CMD_SEE_HAND, MF_BYCOMMAND | MF_GRAYED);
    for (KnowledgeList& head : Game.KnowledgeHeads) head = nullptr;
    GiveOutPiecesAndCharacters();
    NewGameBoard();
    NewDeal();
    for (int16_t p = 0; p < PLAYER_COUNT; ++p) InvalidatePiece(hwnd, p);
    Game.CurrentPlayer = 0;
    Game.Moving = 0;
    ShowHumanOnStatusLine();
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

void DestroyMainWindowContents() {
    ForgetBoardBackdrop();
    ReleaseModule(CardSetModule);
    ReleaseModule(ScreensModule);
    FreeKnowledgeLists();
    DeleteBrush(RedBrush);
    DeleteBrush(YellowBrush);
    DeleteBrush(BlackBrush);
    DeleteBrush(WhiteBrush);
    MainWindow = nullptr;
    MainMenu = nullptr;
    StatusFrame = StatusLine = nullptr;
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
