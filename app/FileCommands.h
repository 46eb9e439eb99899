// The File menu and the document's place in the window: Open (and Open
// recent, and the Board menu's Open board), Save and Save as, the exports
// (an animation and a booklet of puzzles, made in the background; a PDF)
// and Print; the title,
// which names the document's file and marks unsaved changes; and the one
// question before unsaved work would be lost.
#pragma once

#include "BackgroundWork.h"
#include "BoardFile.h"
#include "PuzzleGrade.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class TWindowHost;
struct TPrintSheet;

class TFileCommands : public QObject {
    Q_OBJECT
public:
    explicit TFileCommands(TWindowHost& window);

    // A board file dropped on the window is opened, after the one question.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The one question before unsaved work goes: `then` runs once it may
    // (saved, or let go), never where the user kept it. Asked only where the
    // program keeps settings (a person is at the window).
    void ConfirmLosingWork(std::function<void()> then);
    // A board file's board in the window (and its tour or puzzle's givens);
    // a fault is shown in a message box.
    bool OpenBoardPath(const QString& path);
    // A board and what stands on it in the window, as from `path` (empty:
    // a new document, from a code); false where the window cannot show it.
    bool OpenContents(const BoardFile::Contents& contents, const QString& path);
    // The document as it stands, as a board file.
    bool SaveBoardPath(const QString& path);
    // The tour on the board placed move by move as an animated GIF, or the
    // stretch of the search chosen on the timeline, an event a frame; made
    // in the background (Work()), false when there is nothing to animate.
    bool ExportAnimationPath(const QString& path);
    bool ExportStretchPath(const QString& path, int64_t from, int64_t to);
    // A booklet of `order.Count` puzzles (seeds from order.Seed) as a PDF:
    // made and drawn in the background (Work()), then written and told.
    struct TBookletOrder {
        BoardRules::Board Board;
        bool Graded = false;
        PuzzleGrade::Grade Grade = PuzzleGrade::Grade::Hard;
        uint64_t Seed = 1;
        int Count = 1;
        PuzzleSolver::MakingChoices Choices;
        std::string Title;  // empty: the booklet's own
        bool Codes = true;
    };
    void ExportBookletPath(const QString& path, const TBookletOrder& order);
    TBackgroundWork* Work() const { return FWork; }
    // The board as a clean sheet (a puzzle to solve, or the tour on it), and
    // that sheet as a PDF file of the given page size.
    TPrintSheet SheetOfTheBoard() const;
    bool ExportPdfPath(const QString& path, const QPageLayout& layout);
    // The document's givens and numbers drawn on the board.
    void ShowDocument();
    // A new, empty document of `board` in the window (the caller has asked the one question).
    void NewDocument(const BoardRules::Board& board);
    // The document whole in the window, as Undo or Redo put it back: its
    // size in the boxes, its piece and wrap in the menu, its board, holes,
    // givens and numbers drawn; a search stops.
    void ShowWhole();
    // The folder a file dialog opens in: the last used, else the document's,
    // else the user's documents or home.
    QString StartFolder() const;

private:
    QWidget* FWindowWidget = nullptr;  // the window the filter watches for drops
    void ShowRecentFiles();
    void NewWithQuestion();
    void OpenWithDialog();
    // `saved` runs once the document is written.
    void Save(bool askForName, std::function<void()> saved = {});
    void ExportAnimationWithDialog();
    void ExportPdfWithDialog();
    void ExportBookletWithDialog();
    void PrintWithDialog();
    void ShowTitle();
    void ShowSize(const BoardRules::Board& board);
    // A file made to share, written whole by the safe writer and told in the
    // log, or the reason in a message box under the command's name.
    bool WriteExport(const QString& path, const std::string& bytes, const QString& command, const QString& done);
    QString Suggested(const QString& suffix) const;
    bool TourToAnimate(struct SolveReport& report) const;
    // An animation made on a worker thread by `encode`, then written and told.
    void AnimateInBackground(const QString& path, const QString& done,
                             std::function<bool(std::string& bytes, std::string& error)> encode);

    TWindowHost& FWindow;
    QString FFormTitle;
    QPointer<TBackgroundWork> FWork;
};
