// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coded card names read at 4.5 : 1 or better on everything the
// suggestion dialog paints them on, measured on the painted dialog.
#include "ColourContrast.h"
#include "SuggestionTestSupport.h"
#include "services/Brushes.h"

namespace {

class CodedNames : public SuggestionGame {};

TEST_F(CodedNames, EveryCodedColourReadsOnEveryBackgroundOfTheDialog) {
    ASSERT_TRUE(Command(CMD_START_GAME));
    Game.ColorCoding = 1;
    // Suspects 0..3: in the envelope, open, a computer's, the human's own.
    const int16_t entries[4] = {IN_ENVELOPE, 0, 3, 1};
    for (int16_t c = 0; c < 4; ++c) Holder(0)->cell[c] = entries[c];

    std::vector<std::pair<const char*, QColor>> backgrounds;
    onTurnDialog = [&](const OpenedWindow& w) {
        if (!Is(w, SUSPICION_TEMPLATE)) return false;
        Painted(w.hwnd);  // the brush fills a control from its second painting on
        const QImage picture = Painted(w.hwnd);
        auto place = [&](int card) {
            const PixelRect r = ControlPlace(w.hwnd, FIRST_SUSPECT_BUTTON + card);
            return QRect(r.x, r.y, r.width, r.height);
        };
        for (int card : {0, 2, 3})
            backgrounds.emplace_back("a coded name's own fill", DominantColour(picture, place(card)));
        backgrounds.emplace_back("the group box an open name stands in", DominantColour(picture, place(1)));
        backgrounds.emplace_back("the dialog's face", DominantColour(picture, picture.rect()));
        PressDialogButton(w.hwnd, IDCANCEL);
        return true;
    };
    ASSERT_TRUE(Command(CMD_ACCUSE));
    ASSERT_EQ(backgrounds.size(), 5u) << "the dialog did not open";

    const std::pair<const char*, COLORREF> coded[] = {
        {"in the envelope", ENVELOPE_CARD_TEXT}, {"own", OWN_CARD_TEXT}, {"a computer's", OTHERS_CARD_TEXT}};
    for (const auto& [what, colour] : coded)
        for (const auto& [where, background] : backgrounds)
            EXPECT_GE(ContrastRatio(QColorOf(colour), background), 4.5)
                << what << " on " << where << " " << background.name().toStdString();
}

}  // namespace
