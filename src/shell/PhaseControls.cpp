// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhaseControls.h"

#include <string>

#include "GameNews.h"
#include "MainWindow.h"
#include "Speech.h"
#include "ViewMenu.h"
#include "engine/TurnEngine.h"
#include "language/Translate.h"
#include "model/GameState.h"
#include "platform/Windows.h"

namespace {

// Keep leaves a control as it already is: in NotStarted the See Hand item keeps whatever state it
// was given before, such as the grayed state set at window creation.
constexpr Control ON = Control::On, OFF = Control::Off, KEEP = Control::Keep;

// phase                           roll  accuse done notes seeHand start options
constexpr PhaseControls Table[] = {
    {GamePhase::NotStarted,        OFF,  OFF,   OFF, OFF,  KEEP,   ON,   ON},
    {GamePhase::TurnDue,           OFF,  OFF,   OFF, ON,   ON,     OFF,  OFF},
    {GamePhase::HumanBeforeRoll,   ON,   ON,    ON,  ON,   ON,     OFF,  OFF},
    {GamePhase::HumanMoving,       OFF,  ON,    ON,  ON,   ON,     OFF,  OFF},
    {GamePhase::HumanAfterMove,    OFF,  ON,    ON,  ON,   ON,     OFF,  OFF},
    {GamePhase::HumanSuggested,    OFF,  OFF,   ON,  ON,   ON,     OFF,  OFF},
    {GamePhase::ComputerPlaying,   OFF,  OFF,   OFF, ON,   ON,     OFF,  OFF},
    {GamePhase::ComputerDone,      OFF,  OFF,   ON,  ON,   ON,     OFF,  OFF},
    {GamePhase::Over,              OFF,  OFF,   OFF, ON,   ON,     OFF,  ON},
};

// Only On and Off touch the window; Keep returns without any call.
void Set(HWND control, Control how) {
    if (how != Control::Keep) EnableWindow(control, how == Control::On ? TRUE : FALSE);
}

void SetMenu(UINT id, Control how) {
    if (how != Control::Keep) EnableMenuItem(MainMenu, id, how == Control::On ? MF_ENABLED : MF_GRAYED);
}

Control When(bool on) { return on ? Control::On : Control::Off; }

// A phase with no row in Table falls back to the first row, so its controls are set as for
// NotStarted.
const PhaseControls& ControlsOf(GamePhase phase) {
    for (const PhaseControls& row : Table)
        if (row.phase == phase) return row;
    return Table[0];
}

}  // namespace

void ShowPhase(HWND mainWindow) {
    const PhaseControls& row = ControlsOf(Game.Phase);
    Set(RollDiceButton, row.rollDice);
    // Suspect is the one button the table does not decide: CanSuggest alone enables or disables
    // it.
    Set(SuspectButton, When(CanSuggest()));
    Set(AccuseButton, row.accuse);
    Set(NotesButton, row.notes);
    Set(DoneButton, row.done);
    // Undo Move likewise ignores the phase row and follows CanUndoMove.
    SetMenu(CMD_UNDO_MOVE, When(CanUndoMove()));
    SetMenu(CMD_SEE_HAND, row.seeHand);
    SetMenu(CMD_HINT, row.notes);  // a hint reads the notes: whenever they can be opened
    SetMenu(CMD_START_GAME, row.startGame);
    SetMenu(CMD_OPTIONS, row.options);
    ShowViewMenu();
    DrawMenuBar(mainWindow);
    SpeakPhase();
}

// Called instead of ShowPhase when a saved game is taken up, so the status line and the news line
// match the restored game as well.
void ShowGameTakenUp(HWND mainWindow) {
    const SpeechBatch speech;
    // ForgetSpokenPhase is called before ShowPhase, whose last step is SpeakPhase.
    ForgetSpokenPhase();
    ShowPhase(mainWindow);
    ShowTurnOnStatusLine();
    const std::string round = std::to_string(Game.Round);
    const std::string steps = StepsLeftText();
    std::string text;
    // Three texts: a game dealt but not yet started, a game under way with no move open
    // (StepsLeftText empty), or one with a move open, which adds its steps.
    if (Game.Phase == GamePhase::NotStarted)
        text = Tr("The game dealt last time is back.");
    else if (steps.empty())
        text = Fill(Tr("The game in progress was resumed (round {round})."), {{"round", round}});
    else
        // TRANSLATORS: {steps} is the move's steps left, "Steps left: 5 of 7".
        text = Fill(Tr("The game in progress was resumed (round {round}). {steps}."),
                    {{"round", round}, {"steps", steps}});
    ShowNews(text.c_str());
}
