// What a screen reader gets from the board and the timeline. The board is a
// table of squares, each cell named by its row and column with what stands on
// it, the keyboard's square its focused cell; pressing a cell chooses it as
// the next start, as a click does. The timeline is a slider over the search's
// events whose value is the moment the board shows.
#include "BoardAccessibility.h"

#include "RunHistory.h"
#include "Timeline.h"
#include "VisualBoard.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

// Shows the board to assistive tools as a table whose cells are plain interface objects, not
// widgets, and the timeline as a control with a numeric value. The table turns a row and column
// into a flat index, makes a cell when it is first asked for, registers it with Qt and keeps its
// id; its destructor deletes the cells by those ids. A cell holds only its place and a guarded
// pointer to the view. It reads the rest from the view at each query, after isValid() has shown
// that the view and the square exist.
class TAccessibleBoardCell : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    TAccessibleBoardCell(TVisualBoard* view, int row, int column) : FView(view), FRow(row), FColumn(column) {}

    // A tool may keep a cell after the board is gone. FView turns null by itself when the view is
    // destroyed, and a place outside the view's present rows and columns is refused as well.
    bool isValid() const override { return FView && FRow < FView->GetRows() && FColumn < FView->GetColumns(); }
    // No QObject stands behind a cell, which is why its window and parent have to be supplied by
    // hand from the view.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    // Qt keeps one interface for each widget, so this gives the table itself; indexOfChild()
    // depends on that when it compares the parent with itself.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FView.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        // Spoken rows and columns count from 1, while rowIndex() and columnIndex() count from 0:
        // the square at 0, 0 is read as row 1, column 1.
        return QCoreApplication::translate("TAccessibleBoard", "Row %1, column %2: %3")
            .arg(FRow + 1)
            .arg(FColumn + 1)
            .arg(WhatStands());
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = FView->SquareRect(FRow, FColumn);
        return QRect(FView->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        // A square travels as a QPoint with the column in x and the row in y, the reverse of the
        // row and column order used elsewhere here.
        s.focused = FView->hasFocus() && FView->FocusSquare() == QPoint(FColumn, FRow);
        // Offscreen means that no part of the square lies inside the view, while invisible means
        // that the view itself is hidden; a cell can be one without the other.
        const QRect shown = FView->SquareRect(FRow, FColumn) & FView->rect();
        s.invisible = !FView->isVisible();
        s.offscreen = shown.isEmpty();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        // A cell has no widget interface underneath to pass other requests on to.
        return nullptr;
    }

    // ---- QAccessibleTableCellInterface ----
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override { return parent(); }

    // ---- QAccessibleActionInterface ----
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        // The request can arrive after the view has been destroyed.
        if (!isValid())
            return;
        if (action == pressAction())
            FView->ChooseSquare(FRow, FColumn);
        else if (action == setFocusAction()) {
            // Focus has two parts, the view's keyboard focus and the square the view marks;
            // state() calls a cell focused only when both agree, so both are set.
            FView->setFocus(Qt::OtherFocusReason);
            FView->SetFocusSquare(FRow, FColumn);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    // "knight, move 12", "move 12", "given move 12" or "free", then a
    // heuristic value and a candidate's place where the board shows them.
    QString WhatStands() const
    {
        // Squares are numbered row by row from 0: with 8 columns, row 2 and column 3 give 19.
        const int32_t cell = FRow * FView->GetColumns() + FColumn;
        const BoardRules::Board& shape = FView->Shape();
        // The shape can differ in size from the view, and a cell number would then mean another
        // square: 19 is row 2, column 3 with 8 columns, but row 3, column 1 with 6. The blocked
        // and end-square tests are skipped in that case.
        const bool shaped = shape.Rows == FView->GetRows() && shape.Columns == FView->GetColumns();
        if (shaped && shape.IsBlocked(cell))
            return QCoreApplication::translate("TAccessibleBoard", "blocked");
        // A negative number means that none is shown, so 0 is a real move number; a given move has
        // to be above 0.
        const int32_t number = FView->ShownNumber(FRow, FColumn), given = FView->GivenAt(FRow, FColumn);
        // The number shown comes before the given one. A square with both 12 and 12 becomes "move
        // 12, given", and with the knight on it "knight, move 12, given".
        QString what = number >= 0 ? QCoreApplication::translate("TAccessibleBoard", "move %1").arg(number)
            : given > 0            ? QCoreApplication::translate("TAccessibleBoard", "given move %1").arg(given)
                                   : QCoreApplication::translate("TAccessibleBoard", "free");
        if (number >= 0 && given > 0)
            what += QCoreApplication::translate("TAccessibleBoard", ", given");
        // The knight goes in front of what has been put together so far, while the later parts are
        // added behind it.
        if (FView->ShowsKnight(FRow, FColumn))
            what = QCoreApplication::translate("TAccessibleBoard", "knight, %1").arg(what);
        int32_t value = 0;
        // The view fills in the value and returns whether it shows one here.
        if (FView->ShownValue(FRow, FColumn, value))
            what += QCoreApplication::translate("TAccessibleBoard", ", value %1").arg(value);
        if (shaped && cell == FView->EndCell())
            what += QCoreApplication::translate("TAccessibleBoard", ", end square");
        // A free square can end up as "free, candidate 2, tried next, 3 onward moves".
        for (const TCandidateMark& mark : FView->Candidates())
            if (mark.Cell == cell) {
                what += mark.Next
                    ? QCoreApplication::translate("TAccessibleBoard", ", candidate %1, tried next").arg(mark.Order)
                    : QCoreApplication::translate("TAccessibleBoard", ", candidate %1").arg(mark.Order);
                // A negative count means there is none to tell; 0 is read out, as it marks a
                // candidate that leads nowhere.
                if (mark.Onward >= 0)
                    what += QCoreApplication::translate("TAccessibleBoard", ", %1 onward moves").arg(mark.Onward);
            }
        return what;
    }

    QPointer<TVisualBoard> FView;
    int FRow, FColumn;
};

// The base class knows only child widgets, and squares are not widgets, so the methods about
// children are replaced by ones that count squares.
class TAccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TAccessibleBoard(QWidget* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~TAccessibleBoard() override
    {
        // Registered interfaces belong to Qt's registry and have no QObject whose end would remove
        // them, so they are deleted by id here; otherwise they would outlive the table.
        for (const QAccessible::Id id : std::as_const(FCells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return View()->GetRows() * View()->GetColumns(); }
    QAccessibleInterface* child(int index) const override
    {
        // An index that passes this test also proves that there is at least one column, so the
        // division below cannot be by zero.
        if (index < 0 || index >= childCount())
            return nullptr;
        // The reverse of the numbering in cellAt(): with 8 columns, 19 gives row 2 and column 3.
        return cellAt(index / View()->GetColumns(), index % View()->GetColumns());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only a cell of this very table has an index in it; the role is tested first, before the
        // object is used as a cell.
        if (!child || child->role() != QAccessible::Cell || child->parent() != this)
            return -1;
        // tableCellInterface() is not a const method, though nothing is changed through it.
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * View()->GetColumns() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint square = View()->SquareAt(View()->mapFromGlobal(QPoint(x, y)));
        // A negative x means that the point is on no square. The row is in y and so is passed
        // first.
        return square.x() >= 0 ? cellAt(square.y(), square.x()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Without the keyboard focus the view still has a focus square, but no child counts as
        // focused.
        if (!View()->hasFocus())
            return nullptr;
        return cellAt(View()->FocusSquare().y(), View()->FocusSquare().x());
    }

    // ---- QAccessibleTableInterface ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        // The id is looked up in Qt's registry, so repeated queries for an index get the same
        // object, as tools expect when they compare cells.
        if (const auto found = FCells.constFind(index); found != FCells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new TAccessibleBoardCell(View(), row, column);
        // Registering gives the cell the id by which Qt can refer to it and passes ownership to
        // the registry. The table is mutable because this happens inside a const query.
        FCells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return QCoreApplication::translate("TAccessibleBoard", "Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return QCoreApplication::translate("TAccessibleBoard", "Row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return View()->GetColumns(); }
    int rowCount() const override { return View()->GetRows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Squares cannot be selected, so these requests are refused and the counts above stay 0; a
    // square is chosen through its press action instead.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TVisualBoard* View() const { return static_cast<TVisualBoard*>(widget()); }
    mutable QHash<int, QAccessible::Id> FCells;  // made when first asked for, gone with the board
};

// The value is a count of events, not a distance on the slider. Its limits are read from the
// timeline at each query, so they follow it as it changes, and one step is one event.
class TAccessibleTimeline : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleTimeline(QWidget* timeline) : QAccessibleWidget(timeline, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Event counts are carried as 64-bit values, both here and when setCurrentValue() reads one
    // back.
    QVariant currentValue() const override { return QVariant::fromValue(qlonglong(Timeline()->MomentEvents())); }
    void setCurrentValue(const QVariant& value) override { Timeline()->ChooseMoment(value.toLongLong()); }
    QVariant maximumValue() const override { return QVariant::fromValue(qlonglong(Timeline()->LastEvents())); }
    QVariant minimumValue() const override { return QVariant::fromValue(qlonglong(Timeline()->FirstEvents())); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TTimeline* Timeline() const { return static_cast<TTimeline*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeBoardAccessible(QWidget* view) { return new TAccessibleBoard(view); }

QAccessibleInterface* MakeTimelineAccessible(QWidget* timeline) { return new TAccessibleTimeline(timeline); }
