// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HumanTurn.h"

#include <initializer_list>
#include <vector>

#include "DialogShots.h"
#include "HumanView.h"
#include "PathToRoom.h"
#include "PlayState.h"
#include "model/GameState.h"
#include "engine/TurnEngine.h"
#include "platform/Testing.h"
#include "services/BoardPixels.h"
#include "shell/MainWindow.h"

namespace {

// After this many rounds the human accuses with its best guess.
constexpr int GUESS_ROUND = 40;

// The rooms worth walking to: those whose card is still open, else the ones
// the human holds itself (a safe room to ask about people and weapons); never
// the room it ended its last turn in, where it may not suggest.
void WantedRooms(const HumanView& view, bool (&wanted)[ROOM_COUNT]) {
    const int16_t last = Game.Players[0].lastRoom;
    bool any = false;
    for (int16_t want : {int16_t{0}, int16_t{1}}) {
        for (int16_t r = 0; r < ROOM_COUNT; ++r) {
            wanted[r] = r != last && view.holder[ROOM_FIRST + r] == want;
            any = any || wanted[r];
        }
        if (any) return;
    }
    for (int16_t r = 0; r < ROOM_COUNT; ++r) wanted[r] = r != last;
}

WPARAM KeyOf(StepDirection direction) {
    switch (direction) {
        case StepDirection::Left: return VK_LEFT;
        case StepDirection::Up: return VK_UP;
        case StepDirection::Right: return VK_RIGHT;
        case StepDirection::Down: return VK_DOWN;
    }
    return VK_SPACE;
}

LPARAM PointOf(Square s) {
    return MAKELPARAM(BOARD_LEFT + SQUARE_SIZE * s.col + SQUARE_SIZE / 2, SQUARE_SIZE * s.row + SQUARE_SIZE / 2);
}

void DoubleClick(Square s) {
    SendMessage(MainWindow, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(s));
    SendMessage(MainWindow, WM_LBUTTONUP, 0, PointOf(s));
    SendMessage(MainWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, PointOf(s));
    SendMessage(MainWindow, WM_LBUTTONUP, 0, PointOf(s));
    PumpMessages();
}

void WalkTheMove(const HumanView& view) {
    bool wanted[ROOM_COUNT];
    WantedRooms(view, wanted);
    // A 12 goes into any room with one double-click on it.
    if (Game.Moving && Game.MoveAllowance == ROLL_OF_TWELVE && Game.StepsTaken == 0) {
        for (int16_t r = 0; r < ROOM_COUNT; ++r)
            if (wanted[r]) {
                DoubleClick(RoomOrigin(r));
                break;
            }
    }
    for (int guard = 0; Game.Moving && guard < 2 * 12; ++guard) {
        const Square here{Game.Players[0].col, Game.Players[0].row};
        std::vector<StepDirection> path = PathToRoom(here, wanted);
        if (path.empty()) {
            bool anyRoom[ROOM_COUNT];
            for (bool& r : anyRoom) r = true;
            path = PathToRoom(here, anyRoom);
        }
        if (path.empty()) return;  // walled in by pieces: "Done!" ends the move where it stands
        if (Play.stepPause && !Play.stepPause()) return;
        SendMessage(MainWindow, WM_KEYDOWN, KeyOf(path.front()), 0);
        PumpMessages();
        if (Game.Moving) CutShortWhen(1);
    }
}

// The accusation: what the human knows, and a guess where it does not.
CardQuad Accusation(const HumanView& view) {
    CardQuad a = view.envelope;
    if (a.suspect < 0) a.suspect = CardToSuggest(view, CardCategory::Suspect, Play.rounds);
    if (a.weapon < 0) a.weapon = CardToSuggest(view, CardCategory::Weapon, Play.rounds);
    if (a.room < 0) a.room = CardToSuggest(view, CardCategory::Room, Play.rounds);
    if (!Game.UseMotives) a.motive = 0;
    else if (a.motive < 0) a.motive = CardToSuggest(view, CardCategory::Motive, Play.rounds);
    return a;
}

// Once per run with pictures asked for: the dialogs opened during a game.
void OpenGameDialogs() {
    Play.openedEveryDialog = true;
    ChooseMenu(CMD_SEE_HAND);
    PressButton(NotesButton);
    ShootWindow(MainWindow, "main");
}

}  // namespace

void OpenMenuDialogs() {
    for (UINT id : {CMD_OPTIONS, CMD_ABOUT, CMD_SCORES, CMD_VIEW_SUSPECTS, CMD_VIEW_WEAPONS, CMD_VIEW_MOTIVES,
                    CMD_VIEW_ROOMS})
        ChooseMenu(id);
}

bool PlayHumanStep() {
    const HumanView view = ReadHumanView();
    // A move taken up again after a cut goes on from where its dice were taken.
    if (Game.Phase == GamePhase::HumanMoving && Game.Moving && !Play.walkedAMove) {
        Play.walkedAMove = true;
        WalkTheMove(view);
        return true;
    }
    if (CanAccuse() && (view.solved || Play.rounds >= GUESS_ROUND)) {
        Play.accusation = Accusation(view);
        Play.accusing = true;
        return PressButton(AccuseButton);
    }
    Play.accusing = false;
    if (CanSuggest()) return PressButton(SuspectButton);
    if (CanRollDice()) {
        PressButton(RollDiceButton);
        Play.walkedAMove = true;
        WalkTheMove(view);
        if (Play.takeShots && !Play.openedEveryDialog && !Game.Moving) OpenGameDialogs();
        return true;
    }
    if (!CanPassTurn()) return false;
    // Now and then the human looks at its notes before passing the turn.
    if (++Play.humanTurns % 3 == 0) PressButton(NotesButton);
    return PressButton(DoneButton);
}
