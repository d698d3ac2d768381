// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour coding of the suggestion and accusation dialogs reads the
// human's notes as the notes dialog shows them, not as they happen to be
// stored: what the notes paint red is red here too.
#include <array>

#include "ColourContrast.h"
#include "SuggestionTestSupport.h"
#include "services/Brushes.h"

namespace {

struct Row {
    const char* what;
    int16_t holder;
    uint16_t exclusion;
    const char* colour;  // of the card's name: "red", "blue", "green" or "none"
    const char* mark;    // in front of the name, so the coding reads without colour
};

// Suspects 0..3 of the human's sheets, as stored.
constexpr std::array<Row, 4> ROWS = {{
    {"every player ruled out, never kept with OK", 0, 0x000F, "red", "\u2605 "},
    {"two players ruled out", 0, 0x0003, "none", ""},
    {"held by computer 2", 3, 0x0001, "green", "\u265F "},
    {"the human's own", 1, 0xFFFE, "blue", "\u25CF "},
}};

class ColourCoding : public SuggestionGame {
protected:
    static std::string ColourOf(const QImage& picture, PixelRect place) {
        const std::pair<const char*, QColor> colours[] = {{"red", QColorOf(ENVELOPE_CARD_TEXT)},
                                                          {"blue", QColorOf(OWN_CARD_TEXT)},
                                                          {"green", QColorOf(OTHERS_CARD_TEXT)}};
        for (const auto& [name, colour] : colours)
            if (CountNear(picture, place, colour) > 0) return name;
        return "none";
    }
};

TEST_F(ColourCoding, FollowsTheNotesAsTheNotesShowThem) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    Game.ColorCoding = 1;
    for (size_t c = 0; c < ROWS.size(); ++c) {
        Holder(0)->cell[c] = ROWS[c].holder;
        Exclusion(0)->cell[c] = static_cast<int16_t>(ROWS[c].exclusion);
    }
    const KnowledgeNode holderBefore = *Holder(0), exclusionBefore = *Exclusion(0);

    std::vector<std::string> colours, texts;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SUSPICION_TEMPLATE)) return false;
        Painted(w.hwnd);  // the brush fills a control from its second painting on
        const QImage picture = Painted(w.hwnd);
        for (size_t c = 0; c < ROWS.size(); ++c) {
            colours.push_back(ColourOf(picture, ControlPlace(w.hwnd, FIRST_SUSPECT_BUTTON + int(c))));
            texts.push_back(DialogItemText(w.hwnd, FIRST_SUSPECT_BUTTON + int(c)));
        }
        PressDialogButton(w.hwnd, IDCANCEL);
        return true;
    };

    for (const std::string mode : {"accusation", "suggestion"}) {
        SCOPED_TRACE(mode);
        colours.clear();
        texts.clear();
        if (mode == "accusation") {
            ASSERT_TRUE(Command(CMD_ACCUSE));
        } else {
            Game.Players[0].room = 3;
            MakeSuggestion(MainWindow, 0);
        }
        ASSERT_EQ(colours.size(), ROWS.size()) << "the dialog did not open";
        for (size_t c = 0; c < ROWS.size(); ++c) {
            EXPECT_EQ(colours[c], ROWS[c].colour) << ROWS[c].what;
            EXPECT_EQ(texts[c].rfind(ROWS[c].mark, 0), 0u) << ROWS[c].what << ": " << texts[c];
            EXPECT_EQ(texts[c].find("\u2605") == std::string::npos &&
                          texts[c].find("\u265F") == std::string::npos &&
                          texts[c].find("\u25CF") == std::string::npos,
                      *ROWS[c].mark == '\0')
                << ROWS[c].what;
        }
        // Read on a copy: nothing is written into the notes.
        EXPECT_TRUE(std::equal(std::begin(holderBefore.cell), std::end(holderBefore.cell), Holder(0)->cell));
        EXPECT_TRUE(
            std::equal(std::begin(exclusionBefore.cell), std::end(exclusionBefore.cell), Exclusion(0)->cell));
    }
}

}  // namespace
