// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Statistics module: the window over the history of games, its charts
// and sentences. Loaded by the program at the first Statistics command.
#include "StatisticsModuleApi.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <thread>

#include "StatisticsCharts.h"
#include "StatisticsSentences.h"
#include "files/SafeWrite.h"
#include "history/HistoryFile.h"
#include "language/Catalogue.h"
#include "language/LanguageChoice.h"
#include "language/Translate.h"
#include "platform/Styles.h"

namespace {

constexpr int WIDTH = 980;
constexpr int HEIGHT = 780;

// The program's services, as the last open gave them.
const StatisticsHost* Host = nullptr;

// A text of the game's, in the player's language (UTF-8).
QString Words(const char* text) { return QString::fromUtf8(text); }

QString Words(const std::string& text) { return QString::fromStdString(text); }

// The caption of the window and its message boxes.
const char* Caption() { return Tr("Statistics"); }

// The module holds a copy of the language layer of its own: it reads the
// catalogue the program speaks, again when the program speaks another.
std::string Spoken = ENGLISH;

void SpeakAsTheProgram() {
    const std::string language = Host->language();
    if (language == Spoken) return;
    std::string bytes = Host->catalogueBytes();
    Catalogue catalogue;
    std::string why;
    // A catalogue that cannot be read leaves the window in English.
    if (!bytes.empty() && !catalogue.Read(std::move(bytes), &why)) catalogue = Catalogue{};
    UseCatalogue(std::move(catalogue));
    Spoken = language;
}

std::string ChooseExportFile(QWidget* parent) {
    std::string answer;
    if (Host->answerExportFile(&answer)) return answer;
    const QString file = QFileDialog::getSaveFileName(
        parent, Words(Tr("Export History")), QDir::home().filePath(QStringLiteral("vestrel-history.csv")),
        Words(Tr("Comma-separated values (*.csv)")));
    return file.toStdString();
}

QLabel* Sentence(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);  // read in turn with the keyboard and a screen reader
    return label;
}

class StatisticsView : public QWidget {
public:
    StatisticsView(HWND owner, std::string path, const std::string& player)
        : QWidget(nullptr, Qt::Window), owner_(owner), path_(std::move(path)) {
        setAttribute(Qt::WA_QuitOnClose, false);  // closing it never ends the game
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("statisticsWindow"));
        setWindowTitle(Words(Caption()));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(Choosers());
        notice_ = Sentence("statisticsNotice");
        layout->addWidget(notice_);
        pages_ = new QStackedWidget;
        empty_ = Sentence("statisticsEmpty");
        empty_->setAlignment(Qt::AlignCenter);
        pages_->addWidget(empty_);
        pages_->addWidget(Charts());
        layout->addWidget(pages_, 1);
        layout->addLayout(Buttons());
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
        FillPlayers(player);
        for (QComboBox* box : {player_, level_, motives_})
            connect(box, &QComboBox::currentIndexChanged, this, [this] { Show(); });
        StartReading();
    }

    // The reading is waited for: closing never leaves it writing into a
    // window that is gone.
    ~StatisticsView() override {
        if (reader_.joinable()) reader_.join();
    }

    // Shows what was read, at once: for a picture of the whole window.
    void WaitForHistory() { Finish(); }

    bool HasGames() const { return pages_->currentIndex() == 1; }

private:
    HWND owner_;
    std::string path_;
    HistoryReading reading_;
    // The history is read and parsed away from the window, which opens at
    // once over a long history; what was read is shown when it is done.
    std::thread reader_;
    HistoryReading read_;  // written by the reader, taken when it has ended
    bool readOk_ = false;
    std::string readWhy_;
    std::vector<std::string> readPlayers_;  // the players and the first choice's
    HistoryFilter readFilter_;              // summary, made by the reader too
    HistorySummary readSummary_;
    bool readSummaryFresh_ = true;
    bool finished_ = false;
    QPushButton* historyButtons_[2] = {};
    QComboBox* player_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* motives_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* empty_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QChartView* views_[4] = {};
    QLabel* sentences_[4] = {};
    QLabel* streaks_ = nullptr;

    QComboBox* Chooser(QHBoxLayout* row, const QString& label, const char* name) {
        auto* box = new QComboBox;
        box->setObjectName(QLatin1String(name));
        auto* text = new QLabel(label);
        text->setBuddy(box);
        row->addWidget(text);
        row->addWidget(box);
        return box;
    }

    QHBoxLayout* Choosers() {
        auto* row = new QHBoxLayout;
        player_ = Chooser(row, Words(Tr("&Player:")), "statisticsPlayer");
        player_->setMinimumContentsLength(12);
        level_ = Chooser(row, Words(Tr("&Level:")), "statisticsLevel");
        for (int level = -1; level < 3; ++level) level_->addItem(Words(LevelName(level)));  // any level first
        motives_ = Chooser(row, Words(Tr("&Motives:")), "statisticsMotives");
        // TRANSLATORS: the games shown: with motives or without, either.
        for (const char* name : {Tr("With or without"), Tr("Without motives"), Tr("With motives")})
            motives_->addItem(Words(name));
        row->addStretch(1);
        return row;
    }

    QWidget* Charts() {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        const char* names[4][3] = {
            {"winRateChart", Tr("Win rate chart"), "winRateText"},
            {"levelsChart", Tr("Results by level chart"), "levelsText"},
            {"roundsChart", Tr("Rounds per won game chart"), "roundsText"},
            {"roundsTrendChart", Tr("Rounds trend chart"), "roundsTrendText"},
        };
        for (int i = 0; i < 4; ++i) {
            views_[i] = new QChartView;
            views_[i]->setObjectName(QLatin1String(names[i][0]));
            views_[i]->setAccessibleName(Words(names[i][1]));
            views_[i]->setRenderHint(QPainter::Antialiasing);
            views_[i]->setMinimumSize(220, 160);
            sentences_[i] = Sentence(names[i][2]);
            grid->addWidget(views_[i], (i / 2) * 2, i % 2);
            grid->addWidget(sentences_[i], (i / 2) * 2 + 1, i % 2);
            grid->setRowStretch((i / 2) * 2, 1);
        }
        streaks_ = Sentence("streaksText");
        streaks_->setAccessibleName(Words(Tr("Streaks and rounds")));
        grid->addWidget(streaks_, 4, 0, 1, 2);
        return page;
    }

    QHBoxLayout* Buttons() {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        const struct {
            const char* text;
            const char* name;
            void (StatisticsView::*action)();
        } buttons[] = {{Tr("&Export..."), "statisticsExport", &StatisticsView::Export},
                       {Tr("C&lear History..."), "statisticsClear", &StatisticsView::Clear},
                       {Tr("&Close"), "statisticsClose", &StatisticsView::CloseWindow}};
        int n = 0;
        for (const auto& b : buttons) {
            auto* button = new QPushButton(Words(b.text));
            button->setObjectName(QLatin1String(b.name));
            connect(button, &QPushButton::clicked, this, b.action);
            row->addWidget(button);
            // Export and Clear wait for the history to be read.
            if (n < 2) {
                button->setEnabled(false);
                historyButtons_[n++] = button;
            }
        }
        return row;
    }

    void StartReading() {
        empty_->setText(Words(Tr("Reading the history of games...")));
        readFilter_ = Filter();
        reader_ = std::thread([this] {
            readOk_ = ReadHistoryFile(path_.c_str(), &read_, &readWhy_);
            readPlayers_ = HistoryPlayers(read_.entries);
            readSummary_ = SummariseHistory(read_.entries, readFilter_);
            QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
        });
    }

    void Finish() {
        if (finished_) return;
        finished_ = true;
        reader_.join();
        reading_ = std::move(read_);
        TellReading();
        FillPlayers(player_->currentText().toStdString(), std::move(readPlayers_));
        for (QPushButton* button : historyButtons_) button->setEnabled(true);
        Show();
    }

    void TellReading() {
        std::string notice;
        if (!readOk_) {
            // TRANSLATORS: {reason} is why the file cannot be read ("it is not a plain file").
            notice = Fill(Tr("The history cannot be read ({reason})."), {{"reason", readWhy_}});
        } else if (reading_.damagedLines > 0) {
            notice = Fill(TrN("{count} damaged line of the history was skipped.",
                              "{count} damaged lines of the history were skipped.",
                              static_cast<uint64_t>(reading_.damagedLines)),
                          {{"count", std::to_string(reading_.damagedLines)}});
        }
        if (reading_.newerVersion)
            notice += std::string(" ") + Tr("The history was written by a newer version of the game.");
        notice_->setText(QString::fromStdString(notice).trimmed());
        notice_->setVisible(!notice_->text().isEmpty());
    }

    void FillPlayers(const std::string& current, std::vector<std::string> players = {}) {
        const QSignalBlocker quiet(player_);
        player_->clear();
        if (players.empty()) players = HistoryPlayers(reading_.entries);
        if (!current.empty() && std::find(players.begin(), players.end(), current) == players.end())
            players.insert(players.begin(), current);
        for (const std::string& name : players) player_->addItem(QString::fromStdString(name));
        player_->setCurrentText(QString::fromStdString(current));
    }

    HistoryFilter Filter() const {
        return {player_->currentText().toStdString(), level_->currentIndex() - 1,
                static_cast<MotivesFilter>(std::max(0, motives_->currentIndex()))};
    }

    void Show() {
        if (!finished_) return;
        const HistoryFilter filter = Filter();
        // The reader's summary serves the first showing only: the history may be cleared later.
        const bool fresh = readSummaryFresh_ && filter == readFilter_;
        readSummaryFresh_ = false;
        const HistorySummary s = fresh ? std::move(readSummary_) : SummariseHistory(reading_.entries, filter);
        if (s.results.Games() == 0) {
            std::string empty =
                Tr("No games are remembered yet.\nPlay a game to its end, and it appears here.");
            if (!reading_.entries.empty())
                // TRANSLATORS: {player} is a player's name.
                empty = Fill(Tr("No games of {player} match these choices."), {{"player", filter.player}});
            empty_->setText(Words(empty));
            pages_->setCurrentIndex(0);
            return;
        }
        // The page is shown first, so that each chart is laid out once, at
        // the size it is seen at.
        pages_->setCurrentIndex(1);
        QChart* charts[4] = {WinRateChart(s), LevelsChart(s), RoundsChart(s), RoundsTrendChart(s)};
        const std::string sentences[4] = {WinRateSentence(s), LevelsSentence(s), RoundsSentence(s),
                                          RoundsTrendSentence(s)};
        for (int i = 0; i < 4; ++i) {
            QChart* old = views_[i]->chart();
            views_[i]->setChart(charts[i]);
            delete old;
            const QString sentence = QString::fromStdString(sentences[i]);
            views_[i]->setAccessibleDescription(sentence);
            sentences_[i]->setText(sentence);
        }
        streaks_->setText(QString::fromStdString(StreaksText(s)));
    }

    void Export() {
        const std::string file = ChooseExportFile(this);
        if (file.empty()) return;
        std::string text = HistoryFileHeader();
        for (const GameHistoryEntry& e : FilteredEntries(reading_.entries, Filter()))
            text += FormatHistoryLine(e);
        const SafeWriteResult written = WriteFileAtomically(file, text);
        if (!written) {
            // TRANSLATORS: {reason} is why the file cannot be written ("the disk is full").
            const char* sentence = Tr("The history cannot be exported: {reason}.");
            const std::string reason = Fill(sentence, {{"reason", SafeWriteReason(written)}});
            Host->messageBoxWithDetail(owner_, reason.c_str(), Caption(), MB_OK | MB_ICONEXCLAMATION,
                                       file.c_str());
        }
    }

    void Clear() {
        if (Host->messageBox(owner_,
                             Tr("Clear the history of every game, for every player? This cannot be undone."),
                             Caption(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        std::string why;
        if (!ClearHistoryFile(path_.c_str(), &why)) {
            const std::string text = Fill(Tr("The history cannot be cleared: {reason}."), {{"reason", why}});
            Host->messageBoxWithDetail(owner_, text.c_str(), Caption(), MB_OK | MB_ICONEXCLAMATION,
                                       path_.c_str());
            return;
        }
        const std::string player = player_->currentText().toStdString();
        reading_ = HistoryReading{};
        notice_->hide();
        FillPlayers(player);
        Show();
    }

    void CloseWindow() { close(); }
};

QPointer<StatisticsView> Window;

// Beside the owner where it fits, never larger than the screen (at a large zoom).
void Place(QWidget* window, HWND owner) {
    const QRect area = window->screen()->availableGeometry();
    // Offscreen (tests, pictures) there is no real screen to fit: the window keeps its size.
    const bool real = QGuiApplication::platformName() != QLatin1String("offscreen");
    const int width = real ? std::min(WIDTH, area.width() - 40) : WIDTH;
    const int height = real ? std::min(HEIGHT, area.height() - 60) : HEIGHT;
    int x = area.left(), y = area.top();
    if (Host->isWindow(owner)) Host->placeBeside(owner, &x, &y, width, height);
    window->setGeometry(x, y, width, height);
}

void Open(const StatisticsHost* host, HWND owner, const char* historyPath, const char* player) {
    Host = host;
    SpeakAsTheProgram();
    if (!Window) {
        Window = new StatisticsView(owner, historyPath, player);
        Place(Window, owner);
    }
    Window->show();
    Window->raise();
    Window->activateWindow();
}

void Close() {
    if (Window) delete Window.data();
}

QImage Image(bool waitForHistory) {
    if (!Window) return QImage();
    if (waitForHistory) Window->WaitForHistory();
    return Window->grab().toImage();
}

bool HasGames() {
    if (!Window) return false;
    Window->WaitForHistory();
    return Window->HasGames();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const StatisticsModule* VestrelStatisticsModule() {
    static const StatisticsModule module = {STATISTICS_MODULE_VERSION, Open, Close, Image, HasGames};
    return &module;
}
