// The log view behind mmoInfo: compact lines, selection, copy and save.
#include "InfoMemo.h"

#include "SafeFile.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>

#include <charconv>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <climits>
#include <cmath>

namespace {

// A line: kind in the top two bits, then the move number (30 bits), the row
// and the column (16 bits each); a text line holds its index in the low bits.
enum LineKind : uint64_t { TextLine = 0, PlacingLine = 1, RemovingLine = 2 };
constexpr int KindShift = 62;
constexpr int NumberShift = 32;
constexpr qint64 BlockLines = 4096;

LineKind KindOf(uint64_t line) { return LineKind(line >> KindShift); }
int32_t NumberOf(uint64_t line) { return int32_t((line >> NumberShift) & 0x3FFFFFFF); }
int32_t RowOf(uint64_t line) { return int32_t((line >> 16) & 0xFFFF); }
int32_t ColumnOf(uint64_t line) { return int32_t(line & 0xFFFF); }

int Digits(int32_t value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

constexpr std::string_view MoveHead = "Move: ";
constexpr std::string_view PlacingMiddle = ", Placing at ";
constexpr std::string_view RemovingMiddle = ", Removing from ";

// The step's text into `out` (room for 64 characters); gives its length.
int FormatStep(uint64_t line, char* out)
{
    char* at = out;
    auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
    auto number = [&at](int32_t value) { at = std::to_chars(at, at + 12, value).ptr; };
    put(MoveHead);
    number(NumberOf(line));
    put(KindOf(line) == PlacingLine ? PlacingMiddle : RemovingMiddle);
    number(RowOf(line));
    *at++ = ',';
    number(ColumnOf(line));
    *at++ = '.';
    return int(at - out);
}

QString DroppedNote(qint64 dropped) { return QStringLiteral("%1 earlier lines not kept.").arg(dropped); }

} // namespace

TInfoMemo::TInfoMemo(QWidget* parent) : QAbstractScrollArea(parent), FPacer([this] { CatchUp(); })
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TInfoMemo::setMaximumBlockCount(qsizetype lines)
{
    FMaximumLines = std::max<qsizetype>(1, lines);
    while (qsizetype(FLines.size()) > FMaximumLines)
        DropOldest();
    FPacer.Request();
}

int TInfoMemo::StepLength(uint64_t line)
{
    const int middle = int(KindOf(line) == PlacingLine ? PlacingMiddle.size() : RemovingMiddle.size());
    return int(MoveHead.size()) + Digits(NumberOf(line)) + middle + Digits(RowOf(line)) + 1 + Digits(ColumnOf(line)) + 1;
}

void TInfoMemo::Append(uint64_t line, int length)
{
    if (qsizetype(FLines.size()) >= FMaximumLines)
        DropOldest();
    const qint64 absolute = FFirstLine + qint64(FLines.size());
    if (absolute % BlockLines == 0) {
        if (FBlockStarts.empty())
            FBlockBase = absolute / BlockLines;
        FBlockStarts.push_back(FCharactersTotal);
    }
    FLines.push_back(line);
    FCharactersTotal += length + 1;
    FLongestLine = std::max(FLongestLine, length);
    FPacer.Request();
}

void TInfoMemo::AppendStep(bool placing, int32_t number, int32_t shownRow, int32_t shownColumn)
{
    const uint64_t line = (uint64_t(placing ? PlacingLine : RemovingLine) << KindShift)
        | (uint64_t(uint32_t(number) & 0x3FFFFFFF) << NumberShift) | (uint64_t(uint16_t(shownRow)) << 16)
        | uint64_t(uint16_t(shownColumn));
    Append(line, StepLength(line));
}

void TInfoMemo::AppendText(const QString& text)
{
    FTexts.push_back(text);
    Append(uint64_t(FTexts.size() - 1), int(text.size()));
}

void TInfoMemo::DropOldest()
{
    FLines.pop_front();
    ++FFirstLine;
    ++FDropped;
    // Block starts before the first kept line's block are never needed again.
    while (!FBlockStarts.empty() && (FBlockBase + 1) * BlockLines <= FFirstLine) {
        FBlockStarts.pop_front();
        ++FBlockBase;
    }
    if (FAnchor >= 0) {  // the selection stays on its lines
        FAnchor = std::max<qsizetype>(0, FAnchor - 1);
        FCursor = std::max<qsizetype>(0, FCursor - 1);
    }
}

void TInfoMemo::clear()
{
    std::deque<uint64_t>().swap(FLines);
    std::vector<QString>().swap(FTexts);
    std::deque<qint64>().swap(FBlockStarts);
    FDropped = FFirstLine = FBlockBase = FCharactersTotal = 0;
    FLongestLine = 0;
    FAnchor = FCursor = -1;
    FAnnouncedLines = 0;
    FAnnouncedDropped = 0;
#ifdef __GLIBC__
    malloc_trim(0);  // the lines' blocks go back to the system, not only to the heap
#endif
    verticalScrollBar()->setValue(0);
    FPacer.Flush();
}

int TInfoMemo::LengthOf(qsizetype index) const
{
    if (FDropped > 0 && index-- == 0)
        return int(DroppedNote(FDropped).size());
    const uint64_t line = FLines[size_t(index)];
    return KindOf(line) == TextLine ? int(FTexts[size_t(line & 0xFFFFFFFF)].size()) : StepLength(line);
}

QString TInfoMemo::LineText(qsizetype index) const
{
    if (index < 0 || index >= blockCount())
        return {};
    if (FDropped > 0 && index-- == 0)
        return DroppedNote(FDropped);
    const uint64_t line = FLines[size_t(index)];
    if (KindOf(line) == TextLine)
        return FTexts[size_t(line & 0xFFFFFFFF)];
    char text[64];
    return QString::fromLatin1(text, FormatStep(line, text));
}

template <class Sink> void TInfoMemo::ForEachLine(qsizetype first, qsizetype last, Sink&& sink) const
{
    for (qsizetype i = std::max<qsizetype>(0, first); i <= last && i < blockCount(); ++i)
        sink(LineText(i));
}

QString TInfoMemo::toPlainText() const
{
    if (blockCount() == 0)
        return {};
    QString all;
    all.reserve(qsizetype(CharacterCount()));
    bool first = true;
    ForEachLine(0, blockCount() - 1, [&all, &first](const QString& line) {
        if (!first)
            all += QLatin1Char('\n');
        first = false;
        all += line;
    });
    return all;
}

void TInfoMemo::SelectLines(qsizetype anchor, qsizetype cursor)
{
    const qsizetype last = blockCount() - 1;
    if (last < 0 || anchor < 0) {
        FAnchor = FCursor = -1;
    } else {
        FAnchor = std::clamp<qsizetype>(anchor, 0, last);
        FCursor = std::clamp<qsizetype>(cursor, 0, last);
        // Keep the cursor line in view.
        QScrollBar* bar = verticalScrollBar();
        if (FCursor < bar->value())
            bar->setValue(int(FCursor));
        else if (FCursor >= bar->value() + VisibleLines())
            bar->setValue(int(FCursor - VisibleLines() + 1));
    }
    viewport()->update();
}

void TInfoMemo::selectAll() { SelectLines(0, blockCount() - 1); }

QString TInfoMemo::SelectedText() const
{
    QStringList lines;
    if (HasSelection())
        ForEachLine(SelectionStart(), SelectionEnd(), [&lines](const QString& line) { lines.append(line); });
    return lines.join(QLatin1Char('\n'));
}

void TInfoMemo::CopySelection() const
{
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

void TInfoMemo::CopyAll() const { QApplication::clipboard()->setText(toPlainText()); }

bool TInfoMemo::SaveTo(const QString& path, QString& error) const
{
    SafeFile file;
    const std::string name = QFile::encodeName(path).toStdString();
    bool ok = file.Open(name, SafeFile::Replace::Allowed) == SafeFile::Status::Ok;
    // Lines are formatted into a buffer written a megabyte at a time: a log
    // of millions of lines never exists as one string.
    std::string buffer;
    constexpr size_t Chunk = 1 << 20;
    for (qsizetype i = 0; ok && i < blockCount(); ++i) {
        const qsizetype index = FDropped > 0 ? i - 1 : i;
        const uint64_t line = index >= 0 ? FLines[size_t(index)] : 0;
        if (index >= 0 && KindOf(line) != TextLine) {
            char text[64];
            buffer.append(text, size_t(FormatStep(line, text)));
        } else {
            buffer += LineText(i).toStdString();
        }
        buffer += '\n';
        if (buffer.size() >= Chunk) {
            ok = file.Write(buffer);
            buffer.clear();
        }
    }
    ok = ok && file.Write(buffer) && file.Commit() == SafeFile::Status::Ok;
    if (!ok)
        error = QString::fromStdString(file.Error());
    return ok;
}

void TInfoMemo::SaveWithDialog()
{
    if (FSaving)
        return;
    FSaving = true;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save log"), QStringLiteral("knights-log.txt"),
                                                      tr("Text files (*.txt);;All files (*)"));
    QString error;
    if (!path.isEmpty() && !SaveTo(path, error))
        QMessageBox::warning(this, tr("Save log"), tr("The log was not saved: %1.").arg(error));
    FSaving = false;
}

void TInfoMemo::AddActionsTo(QMenu* menu)
{
    QAction* copy = menu->addAction(tr("Copy"), this, [this] { CopySelection(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu->addAction(tr("Copy all"), this, [this] { CopyAll(); })->setEnabled(blockCount() > 0);
    menu->addAction(tr("Select all"), this, [this] { selectAll(); })->setShortcut(QKeySequence::SelectAll);
    menu->addSeparator();
    menu->addAction(tr("Save log..."), this, [this] { SaveWithDialog(); });
}

// ---- Characters, for the accessible text ----

qint64 TInfoMemo::AbsoluteStart(qint64 absolute) const
{
    // From the next known block start (or the end) back to the line: at most
    // a block of lines is walked, and never a dropped one.
    const qint64 nextBlock = absolute / BlockLines + 1;
    const qint64 end = FFirstLine + qint64(FLines.size());
    const qint64 stop = std::min(nextBlock * BlockLines, end);
    qint64 offset = stop == end ? FCharactersTotal : FBlockStarts[size_t(nextBlock - FBlockBase)];
    const qsizetype shownBase = FDropped > 0 ? 1 : 0;
    for (qint64 line = stop - 1; line >= absolute; --line)
        offset -= LengthOf(qsizetype(line - FFirstLine) + shownBase) + 1;
    return offset;
}

qint64 TInfoMemo::LineStartCharacter(qsizetype index) const
{
    if (index <= 0)
        return 0;
    qint64 note = 0;
    if (FDropped > 0) {
        note = DroppedNote(FDropped).size() + 1;
        --index;
    }
    return note + AbsoluteStart(FFirstLine + index) - AbsoluteStart(FFirstLine);
}

qint64 TInfoMemo::CharacterCount() const
{
    const qsizetype count = blockCount();
    return count == 0 ? 0 : LineStartCharacter(count - 1) + LengthOf(count - 1);
}

qsizetype TInfoMemo::LineAtCharacter(qint64 offset) const
{
    // Binary search over the lines' start offsets.
    qsizetype low = 0, high = blockCount() - 1;
    if (high < 0)
        return -1;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (LineStartCharacter(middle) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

QString TInfoMemo::TextRange(qint64 start, qint64 end) const
{
    start = std::max<qint64>(0, start);
    end = std::min(end, CharacterCount());
    if (start >= end)
        return {};
    const qsizetype first = LineAtCharacter(start);
    QString text;
    qint64 at = LineStartCharacter(first);
    for (qsizetype line = first; line < blockCount() && at < end; ++line) {
        text += LineText(line);
        if (line + 1 < blockCount())
            text += QLatin1Char('\n');
        at += LengthOf(line) + 1;
    }
    const qint64 skip = start - LineStartCharacter(first);
    return text.mid(qsizetype(skip), qsizetype(end - start));
}

// ---- The view ----

int TInfoMemo::LineHeight() const { return std::max(1, QFontMetrics(font()).height()); }

int TInfoMemo::VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }

qsizetype TInfoMemo::LineAt(int y) const { return verticalScrollBar()->value() + qsizetype(std::floor(double(y) / LineHeight())); }

void TInfoMemo::CatchUp()
{
    QScrollBar* vertical = verticalScrollBar();
    const bool followEnd = vertical->value() >= vertical->maximum();
    const QFontMetrics metrics(font());
    const int visibleLines = VisibleLines();
    const qsizetype lines = blockCount();
    vertical->setRange(0, int(std::min<qsizetype>(INT_MAX, std::max<qsizetype>(0, lines - visibleLines))));
    vertical->setPageStep(visibleLines);
    vertical->setSingleStep(1);
    const int characterWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const int textWidth = FLongestLine * characterWidth + 4;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, textWidth - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(characterWidth);
    if (followEnd)
        vertical->setValue(vertical->maximum());
    viewport()->update();
    AnnounceNewLines();
}

void TInfoMemo::AnnounceNewLines()
{
    // A screen reader hears of the lines that reached the screen this frame.
    const qsizetype lines = blockCount();
    const bool appendedOnly = FDropped == FAnnouncedDropped && lines > FAnnouncedLines;
    if (QAccessible::isActive() && appendedOnly) {
        const qint64 start = FAnnouncedLines == 0 ? 0 : LineStartCharacter(FAnnouncedLines) - 1;
        QAccessibleTextInsertEvent inserted(this, int(std::min<qint64>(start, INT_MAX)), TextRange(start, CharacterCount()));
        QAccessible::updateAccessibility(&inserted);
    }
    FAnnouncedLines = lines;
    FAnnouncedDropped = FDropped;
}

void TInfoMemo::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int lineHeight = LineHeight();
    const qsizetype first = verticalScrollBar()->value();
    const int left = 2 - horizontalScrollBar()->value();
    const int width = viewport()->width();
    int top = 1;
    for (qsizetype i = first; i < blockCount() && top < viewport()->height(); ++i, top += lineHeight) {
        const bool selected = HasSelection() && i >= SelectionStart() && i <= SelectionEnd();
        if (selected)
            painter.fillRect(0, top, width, lineHeight, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(left, top + metrics.ascent(), LineText(i));
        if (i == FCursor && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(0, top, width - 1, lineHeight - 1);
        }
    }
}

void TInfoMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    CatchUp();
}

void TInfoMemo::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    AddActionsTo(&menu);
    menu.exec(event->globalPos());
}

void TInfoMemo::MoveCursor(qsizetype line, bool extend)
{
    SelectLines(extend && HasSelection() ? FAnchor : line, line);
}

void TInfoMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const qsizetype cursor = FCursor < 0 ? verticalScrollBar()->value() : FCursor;
    const qsizetype page = VisibleLines();
    switch (event->key()) {
    case Qt::Key_Up: MoveCursor(FCursor < 0 ? cursor : cursor - 1, extend); return;
    case Qt::Key_Down: MoveCursor(FCursor < 0 ? cursor : cursor + 1, extend); return;
    case Qt::Key_PageUp: MoveCursor(cursor - page, extend); return;
    case Qt::Key_PageDown: MoveCursor(cursor + page, extend); return;
    case Qt::Key_Home: MoveCursor(0, extend); return;
    case Qt::Key_End: MoveCursor(blockCount() - 1, extend); return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TInfoMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const qsizetype line = LineAt(event->position().toPoint().y());
    if (line >= blockCount())
        SelectLines(-1, -1);  // below the last line: nothing selected
    else
        MoveCursor(line, event->modifiers() & Qt::ShiftModifier);
}

void TInfoMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !HasSelection())
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Dragging past the top or bottom scrolls a line at a time.
    MoveCursor(LineAt(event->position().toPoint().y()), true);
}
