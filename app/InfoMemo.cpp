// The log view behind mmoInfo.
#include "InfoMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

TInfoMemo::TInfoMemo(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TInfoMemo::setMaximumBlockCount(int lines)
{
    FMaximumLines = std::max(1, lines);
    while (int(FLines.size()) > FMaximumLines)
        FLines.pop_front();
    UpdateScrollBars(false);
}

void TInfoMemo::AddLine(const QString& line)
{
    if (int(FLines.size()) >= FMaximumLines)
        FLines.pop_front();
    FLines.push_back(line);
    FLongestLine = std::max(FLongestLine, int(line.size()));
}

void TInfoMemo::appendLines(const QStringList& lines)
{
    const bool atEnd = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    for (const QString& line : lines)
        AddLine(line);
    UpdateScrollBars(atEnd);
}

void TInfoMemo::clear()
{
    FLines.clear();
    FLongestLine = 0;
    UpdateScrollBars(true);
}

QString TInfoMemo::toPlainText() const
{
    QStringList all;
    all.reserve(qsizetype(FLines.size()));
    for (const QString& line : FLines)
        all.append(line);
    return all.join(QLatin1Char('\n'));
}

void TInfoMemo::UpdateScrollBars(bool followEnd)
{
    const QFontMetrics metrics(font());
    const int lineHeight = std::max(1, metrics.height());
    const int visibleLines = std::max(1, viewport()->height() / lineHeight);
    verticalScrollBar()->setRange(0, std::max(0, int(FLines.size()) - visibleLines));
    verticalScrollBar()->setPageStep(visibleLines);
    verticalScrollBar()->setSingleStep(1);
    const int textWidth = FLongestLine * metrics.horizontalAdvance(QLatin1Char('M')) + 4;
    horizontalScrollBar()->setRange(0, std::max(0, textWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(metrics.horizontalAdvance(QLatin1Char('M')));
    if (followEnd)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void TInfoMemo::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int lineHeight = std::max(1, metrics.height());
    const int first = verticalScrollBar()->value();
    const int left = 2 - horizontalScrollBar()->value();
    painter.setPen(palette().color(QPalette::Text));
    int y = metrics.ascent() + 1;
    for (int i = first; i < int(FLines.size()) && y - metrics.ascent() < viewport()->height(); ++i, y += lineHeight)
        painter.drawText(left, y, FLines[size_t(i)]);
}

void TInfoMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars(verticalScrollBar()->value() >= verticalScrollBar()->maximum());
}

void TInfoMemo::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("Copy all"), this, [this] { QApplication::clipboard()->setText(toPlainText()); });
    menu.exec(event->globalPos());
}

void TInfoMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(toPlainText());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
