// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every picture of the game: the card sets under data/cardsets/ and
// the program's own bitmaps under src/resources/bitmaps/, each at 1x and 2x,
// plus board previews for judging the art as a whole.
//
//   vestrel_artgen REPOSITORY NODE_MODULES PREVIEW_FOLDER

#include "BoardPreview.h"
#include "CardSetArt.h"
#include "Drawing.h"
#include "ProgramBitmaps.h"
#include "Themes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s REPOSITORY NODE_MODULES PREVIEW_FOLDER\n", argv[0]);
        return 2;
    }
    const QString repository = argv[1];
    const IconLibrary icons(argv[2]);
    const QString previews = argv[3];
    QDir().mkpath(previews);
    loadFonts();

    const QString programBitmaps = repository + "/src/resources/bitmaps";
    writeProgramBitmaps(icons, programBitmaps);
    for (int scale : {1, 2})
        writeProgramSheet(programBitmaps, scale, QString("%1/program@%2x.png").arg(previews).arg(scale));
    std::printf("program bitmaps -> %s\n", qPrintable(programBitmaps));
    writeDesktopIcon(icons, repository + "/packaging/icons/VESTREL@4x.png");

    const std::unique_ptr<CardSetArt> sets[] = {makeStarshipArt(icons), makeCarnivalArt(icons)};
    for (const auto& art : sets) {
        const QString folder = repository + "/data/cardsets/" + art->folder();
        const CardNames names = readCardNames(folder + "/strings.txt");
        writeCardSet(*art, names, folder);
        for (int scale : {1, 2})
            writeBoardPreview(folder, programBitmaps, scale,
                              QString("%1/board-%2@%3x.png").arg(previews, art->folder()).arg(scale));
        for (int scale : {1, 2})
            writeCardSheet(folder, scale,
                           QString("%1/cards-%2@%3x.png").arg(previews, art->folder()).arg(scale));
        std::printf("card set %s -> %s\n", qPrintable(art->folder()), qPrintable(folder));
    }
    return 0;
}
