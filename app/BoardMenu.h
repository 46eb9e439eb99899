// The board's context menu (right click, or the Menu key / Shift+F10 with the
// board focused): the board as the text knights-solve prints, its picture as
// PNG or SVG, and the log's save and copy. The window builds one and attaches
// every board view it makes.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QMenu;
class QPoint;
class QWidget;
class TInfoMemo;
class TVisualBoard;

struct SolveReport;

// What the menu reads of the window: the report of the last (or running)
// search, or of a tour built without one (false before any), and the view.
struct TBoardMenuSource {
    std::function<bool(SolveReport& report)> Report;
    std::function<TVisualBoard*()> View;
};

class TBoardMenu : public QObject {
    Q_OBJECT
public:
    // The log's own save and copy are in the menu too; dialogs open over `window`.
    TBoardMenu(TBoardMenuSource source, TInfoMemo* log, QWidget* window);

    void Attach(TVisualBoard* view);
    // The actions of the menu, into `menu`.
    void AddActionsTo(QMenu* menu);

    // The last search's board, or the running one's as it stands; empty before any search.
    QString BoardText() const;
    // PNG (the board as drawn, at the screen's pixel density) or, for a name
    // ending in .svg, the solver's SVG drawing of the path.
    bool SavePictureTo(const QString& path, QString& error) const;
    void SavePictureWithDialog();

private:
    void Popup(const QPoint& globalPosition);
    std::string SvgText() const;

    TBoardMenuSource FSource;
    TInfoMemo* FLog;
    QWidget* FWindow;
};
