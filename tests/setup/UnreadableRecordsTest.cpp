// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A players records file that is there but cannot be read: the Options and
// Scores dialogs say so once, naming the file and the reason, and the
// player keeps the name, whatever button closes the dialog.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "GameWindowFixture.h"
#include "services/Paths.h"

namespace {

class UnreadableRecords : public GameWindow {
protected:
    // Opens the dialog from the menu and leaves it with its cancel button
    // ("Cancel", "Done!"). False when it did not open.
    bool OpenAndCancel(int command, const std::string& templateName) {
        bool opened = false;
        onDialog = [&](const OpenedWindow& w) {
            if (w.kind != OpenedKind::Dialog || w.resourceName != templateName) return false;
            opened = true;
            PressDialogButton(w.hwnd, IDCANCEL);
            return true;
        };
        Command(command);
        onDialog = nullptr;
        return opened;
    }
};

TEST_F(UnreadableRecords, AreNamedOnceAndThePlayerKeepsTheName) {
    struct Problem {
        const char* what;
        std::function<bool()> make;
        const char* reason;  // nullptr: nothing to say
    };
    std::vector<Problem> problems = {
        {"no file yet", [] { return true; }, nullptr},
        {"a directory in its place", [] { return QDir().mkdir(RecordsPath); }, "not a plain file"},
    };
    if (geteuid() != 0)  // the superuser reads every file
        problems.push_back({"a file nobody may read",
                            [] {
                                QFile file(RecordsPath);
                                return file.open(QIODevice::WriteOnly) && chmod(RecordsPath, 0) == 0;
                            },
                            "Permission denied"});
    const struct {
        int command;
        const char* name;
    } dialogs[] = {{CMD_OPTIONS, "2001"}, {CMD_SCORES, "2002"}};

    for (const Problem& problem : problems) {
        for (const auto& dialog : dialogs) {
            SCOPED_TRACE(std::string(problem.what) + ", dialog " + dialog.name);
            QDir().rmdir(RecordsPath);
            QFile::remove(RecordsPath);
            ASSERT_TRUE(problem.make());
            boxes.clear();
            std::snprintf(Game.PlayerName, sizeof Game.PlayerName, "Ada");
            ShowHumanOnStatusLine();
            ASSERT_TRUE(OpenAndCancel(dialog.command, dialog.name));
            if (problem.reason) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_NE(boxes[0].find(RecordsPath), std::string::npos) << boxes[0];
                EXPECT_NE(boxes[0].find(problem.reason), std::string::npos) << boxes[0];
            } else {
                EXPECT_TRUE(boxes.empty());
            }
            EXPECT_STREQ(Game.PlayerName, "Ada");
            EXPECT_EQ(Status(), " 1 Ada     ");
        }
    }
}

}  // namespace
