// The run's figures beside the timeline (see RunStatistics.h).
#include "RunStatistics.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>

// Shows six figures of a run as pairs of labels and gives them as text for the clipboard. The
// names and values share one index, so the order of the names here must match the order of the
// values in Show. Both Clear and Show write through SetValue, and FShown tells whether real
// figures or dashes stand there.
TRunStatistics::TRunStatistics(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlStatistics"));
    setAccessibleName(tr("Run statistics"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 3, 4, 3);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    const QString names[6] = {tr("Placements:"), tr("Take-backs:"), tr("Deepest move:"),
                              tr("Dead ends:"),  tr("A second:"),   tr("Elapsed:")};
    // Three rows of two pairs: figure 3 goes to row 1, with its name in column 2 and its value in
    // column 3.
    for (int i = 0; i < 6; ++i) {
        FNames[i] = new QLabel(names[i], this);
        FValues[i] = new QLabel(this);
        FNames[i]->setBuddy(FValues[i]);
        grid->addWidget(FNames[i], i / 2, (i % 2) * 2);
        grid->addWidget(FValues[i], i / 2, (i % 2) * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    Clear();
}

void TRunStatistics::Clear()
{
    for (int i = 0; i < 6; ++i)
        SetValue(i, QStringLiteral("-"));
    FShown = false;
}

void TRunStatistics::SetValue(int index, const QString& value)
{
    // A screen reader reads the figure with its name: "Placements: 40".
    FValues[index]->setText(value);
    FValues[index]->setAccessibleName(FNames[index]->text() + QLatin1Char(' ') + value);
}

// A run of no measured time gives a rate of 0 instead of a division by zero. Adding 0.5 before the
// cast rounds: 2000 placements in 0.3 s make 6666.67, shown as 6667.
void TRunStatistics::Show(const TRunFigures& f)
{
    const QLocale locale;
    const double rate = f.Seconds > 0 ? double(f.Placements) / f.Seconds : 0;
    const QString values[6] = {
        locale.toString(qlonglong(f.Placements)), locale.toString(qlonglong(f.TakeBacks)), locale.toString(f.Deepest),
        locale.toString(qlonglong(f.DeadEnds)),  locale.toString(qlonglong(rate + 0.5)),
        tr("%1 s").arg(locale.toString(f.Seconds, 'f', f.Seconds < 10 ? 2 : 1))};
    for (int i = 0; i < 6; ++i)
        SetValue(i, values[i]);
    FShown = true;
}

QString TRunStatistics::Text() const
{
    if (!FShown)
        return {};
    QStringList lines;
    for (int i = 0; i < 6; ++i)
        lines << FNames[i]->text() + QLatin1Char(' ') + FValues[i]->text();
    return lines.join(QLatin1Char('\n'));
}

// The text is put together when the action is chosen, not when the menu opens.
void TRunStatistics::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Copy all"), this, [this] { QApplication::clipboard()->setText(Text()); })->setEnabled(FShown);
    menu.exec(event->globalPos());
}
