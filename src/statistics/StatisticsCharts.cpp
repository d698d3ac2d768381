// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsCharts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "StatisticsSentences.h"
#include "language/Translate.h"

namespace {

// A text of the game's, in the player's language (UTF-8).
QString Words(const char* text) { return QString::fromUtf8(text); }

// This overload is for texts that come as std::string, such as those from Fill.
QString Words(const std::string& text) { return QString::fromStdString(text); }

// Calm, and far apart in lightness: the line and wins dark, the rest lighter.
const QColor INK(0x1F, 0x2A, 0x44);
// WON_FILL fills the won bars. Each of the other inks gives its result's bars both their hatch
// pattern and their edge in LevelsChart.
const QColor WON_FILL(0x2E, 0x5A, 0x88);
const QColor LOST_INK(0x55, 0x55, 0x55);
const QColor WRONG_INK(0x8A, 0x3B, 0x24);
const QColor ABANDONED_INK(0x80, 0x80, 0x80);

// Qt reports -1 for a font sized in pixels, so such a font keeps its size and only its weight is
// set.
QFont ChartFont(int extraPoints = 0, bool bold = false) {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() + extraPoints);
    font.setBold(bold);
    return font;
}

// The caller owns the returned chart. Series and axes given to it through Attach become the
// chart's, as Qt's addSeries and addAxis make them. The Base palette colour and the absence of
// animation make it draw at once, matching the window's fields.
QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(ChartFont(1, true));
    chart->setTitleBrush(INK);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(QApplication::palette().color(QPalette::Base));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(ChartFont());
    chart->legend()->setLabelColor(INK);
    return chart;
}

// format is a printf-style label pattern: "%d" shows whole numbers only.
QValueAxis* ValueAxis(const QString& title, double low, double high, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(ChartFont());
    axis->setLabelsFont(ChartFont(-1));
    axis->setLabelFormat(QLatin1String(format));
    axis->setRange(low, high);
    axis->setLabelsColor(INK);
    axis->setTitleBrush(INK);
    return axis;
}

// An axis already on the chart is not added again, so several series share one x and one y. The
// series is added before it attaches axes, because Qt attaches axes only to a series the chart
// holds.
void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    if (!chart->axes(Qt::Horizontal).contains(x)) chart->addAxis(x, Qt::AlignBottom);
    if (!chart->axes(Qt::Vertical).contains(y)) chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

// A line over values 0 .. n-1 drawn at x = 1 .. n, thinned when long.
QLineSeries* Line(const std::vector<double>& values, double scale, const QString& name) {
    // Value i is drawn at x = i + 1 and multiplied by scale: a rate of 0.4 with scale 100 is drawn
    // at 40.
    auto* line = new QLineSeries;
    line->setName(name);
    QList<QPointF> points;
    // ThinnedIndices gives the indices kept, at most MOST_LINE_POINTS of them.
    for (std::size_t i : ThinnedIndices(values.size(), MOST_LINE_POINTS))
        points.append(QPointF(static_cast<double>(i + 1), values[i] * scale));
    // All points are set in one call rather than appended one by one.
    line->replace(points);
    line->setPen(QPen(INK, 2.5));
    return line;
}

// The shape, not only the fill, tells the kinds of marks apart.
QScatterSeries* Marks(const QString& name, QScatterSeries::MarkerShape shape, const QBrush& fill) {
    auto* marks = new QScatterSeries;
    marks->setName(name);
    marks->setMarkerShape(shape);
    marks->setMarkerSize(8);
    marks->setBrush(fill);
    marks->setPen(QPen(INK, 1.5));
    return marks;
}

QBarSet* Bars(const QString& name, const QBrush& fill, const QColor& edge) {
    auto* set = new QBarSet(name);
    set->setBrush(fill);
    set->setPen(QPen(edge, 1.5));
    set->setLabelColor(INK);
    set->setLabelFont(ChartFont(-1));
    return set;
}

void ShowValues(QBarSeries* series) {
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    // Labels use @value with precision 9, so counts of up to nine digits print in full rather than
    // in exponent form.
    series->setLabelsPrecision(9);
}

// A count axis from 0 with room above the tallest bar for its number, on whole ticks.
QValueAxis* CountAxis(const QString& title, double most) {
    // The top is at least 4, else the tallest count plus a fifth, rounded up: 10 gives 12 and 2
    // gives 4. applyNiceNumbers may then widen the range to round ticks.
    auto* axis = ValueAxis(title, 0, std::max(4.0, std::ceil(most * 1.2)), "%d");
    axis->applyNiceNumbers();
    return axis;
}

}  // namespace

QChart* WinRateChart(const HistorySummary& s) {
    QChart* chart = NewChart(Words(Tr("Win rate over time")));
    // At least one game is assumed, so an empty history still gets the range 0.5 to 1.5.
    const double games = static_cast<double>(std::max<std::size_t>(s.finishedWon.size(), 1));
    auto* x = ValueAxis(Words(Tr("Finished game")), 0.5, games + 0.5, "%d");
    // The range runs past 0 and 100 so marks sitting on those lines are not cut by the frame. The
    // ticks are anchored at 0 every 25, giving 0, 25, 50, 75 and 100.
    auto* y = ValueAxis(Words(Tr("Won (%)")), -8, 108, "%d");
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(25);
    // Each game a mark: a won game a full disc on top, any other an open square at the foot.
    auto* won = Marks(Words(TrC("a game's result", "Won")), QScatterSeries::MarkerShapeCircle, QBrush(INK));
    auto* notWon = Marks(Words(TrC("a game's result", "Not won")), QScatterSeries::MarkerShapeRectangle,
                         QBrush(Qt::white));
    QList<QPointF> up, down;
    // Each kept game lands in up at y = 100 if won, else in down at y = 0, at x = its number from
    // 1.
    for (std::size_t i : ThinnedIndices(s.finishedWon.size(), MOST_GAME_MARKS))
        (s.finishedWon[i] ? up : down)
            .append(QPointF(static_cast<double>(i + 1), s.finishedWon[i] ? 100 : 0));
    won->replace(up);
    notWon->replace(down);
    // TRANSLATORS: {count} is how many games the rate is taken over.
    const char* rolling = Tr("Rolling win rate (last {count})");
    // rollingRate is scaled by 100 to match the percent axis, and the legend names ROLLING_WINDOW
    // as the span.
    Attach(chart, Line(s.rollingRate, 100, Words(Fill(rolling, {{"count", std::to_string(ROLLING_WINDOW)}}))),
           x, y);
    Attach(chart, won, x, y);
    Attach(chart, notWon, x, y);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // a line, a disc, a square
    return chart;
}

QChart* RoundsChart(const HistorySummary& s) {
    QChart* chart = NewChart(Words(Tr("Rounds per won game")));
    auto* set = Bars(Words(Tr("Won games")), QBrush(WON_FILL), INK);
    QStringList categories;
    int roundsPerBar = 1;  // rounds per bar
    // With no wins there are no categories and no bars, and the title stays "Rounds". front() is
    // taken as the fewest rounds and back() as the most, so the pairs must be in ascending order
    // of rounds.
    if (!s.roundsOfWins.empty()) {
        // Every count from the fewest to the most rounds, so gaps show.
        const int low = s.roundsOfWins.front().first, high = s.roundsOfWins.back().first;
        // The width keeps the bars at MOST_ROUND_BARS or fewer. For rounds 5 to 40 it is 35/12 + 1
        // = 3, giving 35/3 + 1 = 12 bars, named 5, 8, … 38. When low equals high, the width is 1
        // and there is one bar.
        const int width = (high - low) / MOST_ROUND_BARS + 1;
        roundsPerBar = width;
        std::vector<int> counts(static_cast<std::size_t>((high - low) / width + 1), 0);
        for (const auto& [rounds, games] : s.roundsOfWins)
            counts[static_cast<std::size_t>((rounds - low) / width)] += games;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const int first = low + static_cast<int>(i) * width;
            // Each bar is named by its fewest rounds: a range ("10-11") does
            // not fit beneath a narrow bar; the axis title gives the width.
            categories << QString::number(first);
            set->append(counts[i]);
        }
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.8);
    ShowValues(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    // The plain title is used only when each bar is one round. Otherwise TrN picks the singular or
    // plural by the width.
    x->setTitleText(roundsPerBar == 1
                        ? Words(Tr("Rounds"))
                        : Words(Fill(TrN("Rounds (each bar {count} round, from the number beneath it)",
                                         "Rounds (each bar {count} rounds, from the number beneath it)",
                                         static_cast<uint64_t>(roundsPerBar)),
                                     {{"count", std::to_string(roundsPerBar)}})));
    x->setTitleFont(ChartFont());
    x->setLabelsFont(ChartFont(-2));
    x->setLabelsColor(INK);
    x->setTitleBrush(INK);
    double most = 0;
    // The tallest bar is read back from the set to size the count axis.
    for (int i = 0; i < set->count(); ++i) most = std::max(most, set->at(i));
    auto* y = CountAxis(Words(Tr("Won games")), most);
    // The numbers stay level: turned upright, the chart's narrow foot cut
    // them to an ellipsis. Wide ranges are grouped into few enough bars for
    // their labels to fit side by side.
    Attach(chart, series, x, y);
    chart->legend()->setVisible(false);  // one kind of bar: the title says it
    return chart;
}

QChart* RoundsTrendChart(const HistorySummary& s) {
    QChart* chart = NewChart(Words(Tr("Rounds per won game, in order")));
    // At least one win is assumed, so the x range is never empty.
    const double wins = static_cast<double>(std::max<std::size_t>(s.roundsTrend.size(), 1));
    double most = 0;
    // most is 0 for an empty trend, and CountAxis still gives a 0 to 4 axis.
    for (double r : s.roundsTrend) most = std::max(most, r);
    auto* x = ValueAxis(Words(Tr("Won game")), 0.5, wins + 0.5, "%d");
    auto* y = CountAxis(Words(Tr("Rounds")), most);
    const QString average =
        Words(Fill(TrN("Average of the last {count} won game", "Average of the last {count} won games",
                       static_cast<uint64_t>(ROLLING_WINDOW)),
                   {{"count", std::to_string(ROLLING_WINDOW)}}));
    // The scale is 1, since rounds are drawn as they are.
    Attach(chart, Line(s.roundsTrend, 1, average), x, y);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

QChart* LevelsChart(const HistorySummary& s) {
    QChart* chart = NewChart(Words(Tr("Results by level")));
    QBarSet* sets[] = {
        Bars(Words(TrC("a game's result", "Won")), QBrush(WON_FILL), INK),
        Bars(Words(TrC("a game's result", "Lost")), QBrush(LOST_INK, Qt::BDiagPattern), LOST_INK),
        Bars(Words(TrC("a game's result", "Wrong accusation")), QBrush(WRONG_INK, Qt::CrossPattern),
             WRONG_INK),
        Bars(Words(TrC("a game's result", "Abandoned")), QBrush(ABANDONED_INK, Qt::Dense6Pattern),
             ABANDONED_INK),
    };
    auto* series = new QBarSeries;
    double most = 0;
    // Each entry of byLevel adds one bar to each of the four sets, so entry i forms the group of
    // four bars above category i.
    for (const ResultCounts& c : s.byLevel) {
        const int values[] = {c.won, c.lost, c.wrong, c.abandoned};
        for (int k = 0; k < 4; ++k) {
            sets[k]->append(values[k]);
            most = std::max(most, static_cast<double>(values[k]));
        }
    }
    for (QBarSet* set : sets) series->append(set);
    // The four sets share each level's width of 0.85, side by side.
    series->setBarWidth(0.85);
    ShowValues(series);
    auto* x = new QBarCategoryAxis;
    // The categories are levels 0 to 2, matched to byLevel's entries by position.
    for (int level = 0; level < 3; ++level) x->append(Words(LevelName(level)));
    x->setLabelsFont(ChartFont());
    x->setLabelsColor(INK);
    auto* y = CountAxis(Words(Tr("Games")), most);
    Attach(chart, series, x, y);
    return chart;
}
