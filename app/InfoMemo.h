// The run's log: a read-only list of lines with both scroll bars. It keeps at
// most a set number of lines, dropping the oldest, and paints only the lines
// in view, so appending costs the same on the millionth line as on the first.
#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

#include <deque>

class TInfoMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TInfoMemo(QWidget* parent = nullptr);

    void setMaximumBlockCount(int lines);
    void appendLines(const QStringList& lines);
    void clear();
    QString toPlainText() const;
    int blockCount() const { return int(FLines.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddLine(const QString& line);
    void UpdateScrollBars(bool followEnd);

    std::deque<QString> FLines;
    int FMaximumLines = 10000;
    int FLongestLine = 0;  // in characters; the face is monospaced
};
