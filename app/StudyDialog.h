// Search > Study the rule...: how often a rule alone (always its first
// choice, never a move taken back) finishes a tour, run in the background
// with progress and Cancel, and drawn: success against board size, a line a
// rule; and for one size the board, each start coloured by whether the rule
// finishes from it (a click plays the search from that square in the
// window). The picture exports as PNG or SVG, the table as CSV.
#pragma once

#include "RuleStudy.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TBackgroundWork;
class TWindowHost;
class TStudyBoard;
class TStudyPlot;

class TStudyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStudyDialog(TWindowHost& window);

    void SetSizes(int from, int to);
    void SetRules(const std::vector<RuleStudy::Rule>& rules);
    void StartStudy();
    TBackgroundWork* Work() const;
    // A rule's name in the window's language.
    static QString RuleText(RuleStudy::Rule rule);
    const RuleStudy::Answer& Answer() const { return FAnswer; }
    // The board drawn below the plot: its side, and which rule's starts.
    void ShowBoard(int side, RuleStudy::Rule rule);
    TStudyBoard* Board() const { return FBoard; }
    bool ExportPath(const QString& path);  // .png, .svg or .csv by the name

private:
    void Export();
    void PlayFrom(int side, int32_t start);

    TWindowHost& FWindow;
    QSpinBox* FFrom;
    QSpinBox* FTo;
    QSpinBox* FTrials;
    QCheckBox* FFromCorner;
    std::vector<QCheckBox*> FRules;
    QPushButton* FStudy;
    QPushButton* FExport;
    QLabel* FSummary;
    QLabel* FBoardCaption;
    TStudyPlot* FPlot;
    TStudyBoard* FBoard;
    QPointer<TBackgroundWork> FWork;
    RuleStudy::Answer FAnswer;
};

// Success against n, a line a rule; a click on a size shows its board.
class TStudyPlot : public QWidget {
    Q_OBJECT
public:
    explicit TStudyPlot(QWidget* parent);
    void Show(const RuleStudy::Answer* answer);
    // The size whose starts are shown, marked by a line across the plot; 0: none.
    void Mark(int side);
    QSize sizeHint() const override { return {560, 280}; }
    // Where the plot puts n, and the round sizes it labels between `from` and `to`.
    double XOf(int n) const;
    static std::vector<int> Ticks(int from, int to);
    static const QColor MarkColour;

signals:
    void SizeChosen(int side);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF Area() const;
    const RuleStudy::Answer* FAnswer = nullptr;
    int FFrom = 5, FTo = 5;
    int FMarked = 0;
};

// One size's starts: green where the rule finishes a tour, red where it
// stops, grey where no tour can start.
class TStudyBoard : public QWidget {
    Q_OBJECT
public:
    explicit TStudyBoard(QWidget* parent);
    void Show(const RuleStudy::SizeResult* size);
    QSize sizeHint() const override { return {260, 260}; }
    QRect SquareRect(int32_t cell) const;
    static const QColor Finished, Stopped, Impossible;

signals:
    void StartChosen(int side, int32_t start);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const RuleStudy::SizeResult* FSize = nullptr;
};
