// Accessible interfaces of the window, the status bar and the log.
#include "Accessibility.h"

#include "BoardAccessibility.h"
#include "InfoMemo.h"
#include "LogLayout.h"
#include "StatusBar.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <climits>

namespace {

// Hands Qt's accessibility layer an adapter for each widget class it knows by name.
// KnightsAccessibleFactory is registered with Qt once and from then on is given a class name and
// an object; it answers with a new adapter, or null when the class is not its concern. The
// adapters keep no copy of what they report: they cast widget() back to its real type and ask it
// at each query. The log adapter does the most work, translating between the character offsets of
// Qt's text interface and the memo's lines, whose selection is by whole lines.
class TAccessibleStatusPanel : public QAccessibleWidget {
public:
    explicit TAccessibleStatusPanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // Only the name is taken from the panel, read at the moment of the query; the other kinds of
    // text keep the widget's defaults.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const TStatusPanel*>(widget())->ShownText();
        return QAccessibleWidget::text(kind);
    }
};

// The log as a read-only text: offsets count characters over all lines, a
// line break between lines.
class TAccessibleLog : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is the general one for a text control; state() adds the read-only flag that tells
    // it apart from an editor.
    explicit TAccessibleLog(QWidget* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class with its own address inside the object. A void
        // pointer cannot be adjusted later, so the cast has to be made here, before the type is
        // lost.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }

    // ---- QAccessibleTextInterface ----

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The memo has at most one selected range, so index 0 is the only one with an answer;
        // otherwise both offsets stay 0.
        if (selectionIndex != 0 || !Memo()->HasSelection())
            return;
        *startOffset = Clamp(Memo()->LineStartCharacter(Memo()->SelectionStart()));
        *endOffset = Clamp(LineEnd(Memo()->SelectionEnd()));
    }
    int selectionCount() const override { return Memo()->HasSelection() ? 1 : 0; }
    // With a single range to hold, adding a selection replaces the one there was.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Memo()->SelectLines(-1, -1); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Whole lines are selected: those the range touches.
        Memo()->SelectLines(Memo()->LineAtCharacter(startOffset), Memo()->LineAtCharacter(std::max(startOffset, endOffset - 1)));
    }
    // There is no caret to report, so the start of the first selected line stands in for it, and
    // setCursorPosition() selects the line it is given.
    int cursorPosition() const override
    {
        return Memo()->HasSelection() ? Clamp(Memo()->LineStartCharacter(Memo()->SelectionStart())) : 0;
    }
    void setCursorPosition(int position) override
    {
        const qsizetype line = Memo()->LineAtCharacter(position);
        Memo()->SelectLines(line, line);
    }
    QString text(int startOffset, int endOffset) const override { return Memo()->TextRange(startOffset, endOffset); }
    int characterCount() const override { return Clamp(Memo()->CharacterCount()); }

    // Finds the line that holds the offset, then narrows the range to a character or a word if
    // that was asked; sentence, paragraph and line requests all get the whole line. Offsets of -1
    // with an empty string mean there is no such text, which the two methods below rely on.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > characterCount() || characterCount() == 0)
            return {};
        if (boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return text(0, *endOffset);
        }
        // An offset equal to the character count is the place behind the last character and is
        // accepted; it is moved back onto that character, so in a text of 10 characters 10 is
        // treated as 9.
        offset = std::min(offset, characterCount() - 1);
        const qsizetype line = Memo()->LineAtCharacter(offset);
        const qint64 lineStart = Memo()->LineStartCharacter(line);
        const QString lineText = Memo()->LineText(line);
        // A line runs to the start of the next, its line break included.
        qint64 start = lineStart, end = line + 1 < Memo()->blockCount() ? Memo()->LineStartCharacter(line + 1) : LineEnd(line);
        if (boundary == QAccessible::CharBoundary) {
            start = offset;
            end = offset + 1;
        } else if (boundary == QAccessible::WordBoundary && offset - lineStart < lineText.size()) {
            QTextBoundaryFinder words(QTextBoundaryFinder::Word, lineText);
            words.setPosition(int(offset - lineStart));
            // In "move 12", column 2 is inside a word, so the finder goes back to 0 and then on to
            // 4, giving "move". Column 5 is already a boundary and is kept, giving 5 to 7, "12".
            const int at = words.isAtBoundary() ? words.position() : words.toPreviousBoundary();
            const int before = std::max(0, at);
            // toNextBoundary() searches from the current position, which is invalid if the search
            // backwards found nothing.
            words.setPosition(before);
            const int after = words.toNextBoundary();
            start = lineStart + before;
            // The finder gives -1 when no boundary follows; the word then runs to the end of the
            // line.
            end = lineStart + (after < 0 ? lineText.size() : after);
        }
        *startOffset = Clamp(start);
        *endOffset = Clamp(end);
        return text(*startOffset, *endOffset);
    }
    // Finds the unit around the offset, then the unit that holds the character just before it. In
    // "abc" and "de" by lines, offset 5 lies in 4 to 6, so 3 is looked up and gives 0 to 4. A
    // start of 0 means nothing comes before, and -1 that there was no unit at all.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (start <= 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }
    // The end of a unit is exclusive, so it is also the first offset of the next one, unless it
    // has reached the end of the text.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override
    {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (end < 0 || end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(end, boundary, startOffset, endOffset);
    }

    // The layout works in viewport coordinates, with the scroll bars' values taken into account;
    // assistive tools expect screen coordinates, so the corner is mapped and the size kept.
    QRect characterRect(int offset) const override
    {
        const qsizetype line = Memo()->LineAtCharacter(offset);
        const int column = int(offset - Memo()->LineStartCharacter(line));
        const QRect local = TLogLayout(Memo()->font())
                                .CharacterRect(line, column, Memo()->verticalScrollBar()->value(),
                                               Memo()->horizontalScrollBar()->value());
        return QRect(Memo()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Memo()->viewport()->mapFromGlobal(point);
        const TLogLayout layout(Memo()->font());
        const qsizetype line = layout.LineAt(local.y(), Memo()->verticalScrollBar()->value());
        // Above the viewport or below the last line there is no character, and -1 says so.
        if (local.y() < 0 || line >= Memo()->blockCount())
            return -1;
        const int column = layout.ColumnAt(local.x(), Memo()->horizontalScrollBar()->value());
        // A point to the right of the text counts as the end of its line, so the offset cannot run
        // over into the next line.
        return Clamp(Memo()->LineStartCharacter(line) + std::clamp(column, 0, int(Memo()->LineText(line).size())));
    }
    void scrollToSubstring(int startIndex, int) override
    {
        // The vertical bar counts in lines, so a line number is its value. setValue() keeps it
        // within the bar's range, so one of the last lines may not come to the top.
        Memo()->verticalScrollBar()->setValue(int(Memo()->LineAtCharacter(startIndex)));
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // The cast is unchecked; it holds because the factory makes this class only for the class name
    // TInfoMemo.
    TInfoMemo* Memo() const { return static_cast<TInfoMemo*>(widget()); }
    qint64 LineEnd(qsizetype line) const { return Memo()->LineStartCharacter(line) + Memo()->LineText(line).size(); }
    // The memo counts in 64 bits and Qt's interface in int: larger offsets stop at INT_MAX instead
    // of wrapping round to negative ones.
    static int Clamp(qint64 value) { return int(std::min<qint64>(value, INT_MAX)); }
};

// Stop, Pause and Play stay down once pressed, but pressing is what they do:
// an assistive tool's one action is the press (a click), never a bare toggle
// of the checked state that would start nothing.
class TAccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit TAccessibleSpeedButton(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // The checked state is there to be read out; changing it is not offered, since press is
        // the only action named below.
        s.checked = Button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Play runs the whole search inside its click: the press is made
        // from the event loop, so that the screen reader's call is answered
        // at once rather than when the search ends.
        if (action == pressAction() && Button()->isEnabled())
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks with the object's own class name first and then with those of its base classes, so null
// sends it on to the next name and in the end to its own interfaces.
QAccessibleInterface* KnightsAccessibleFactory(const QString& className, QObject* object)
{
    // The cast below is valid only for widgets, and Qt asks about other objects too.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TfrmKnightsMain"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("TStatusBar"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("TStatusPanel"))
        return new TAccessibleStatusPanel(widget);
    if (className == QLatin1String("TInfoMemo"))
        return new TAccessibleLog(widget);
    if (className == QLatin1String("TVisualBoard"))
        return MakeBoardAccessible(widget);
    if (className == QLatin1String("TTimeline"))
        return MakeTimelineAccessible(widget);
    // Other tool buttons are left to Qt; the object name's prefix picks out those that get the
    // press action.
    if (className == QLatin1String("QToolButton") && widget->objectName().startsWith(QLatin1String("btn")))
        return new TAccessibleSpeedButton(widget);
    return nullptr;
}

}  // namespace

void InstallKnightsAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(KnightsAccessibleFactory);
    installed = true;
}
