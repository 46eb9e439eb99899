// The window's File menu: boards, tours and puzzles kept in board files and
// opened again, the files opened lately, and the tour as an animation.
#include "KnightsMain.h"

#include "BoardFile.h"
#include "BoardShape.h"
#include "ExceptionDisplay.h"
#include "SafeFile.h"
#include "SearchRun.h"
#include "SolveReport.h"
#include "TourAnimation.h"
#include "VisualBoard.h"
#include "WindowMenu.h"
#include "WindowSettings.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

void TfrmKnightsMain::ConnectFileMenu()
{
    const TWindowMenu& m = *FMenu;
    connect(m.OpenFile, &QAction::triggered, this, [this] { Guarded([this] { OpenFileWithDialog(); }); });
    connect(m.SaveFile, &QAction::triggered, this, [this] { Guarded([this] { SaveFileCommand(false); }); });
    connect(m.SaveFileAs, &QAction::triggered, this, [this] { Guarded([this] { SaveFileCommand(true); }); });
    connect(m.ExportAnimation, &QAction::triggered, this, [this] { Guarded([this] { ExportAnimationWithDialog(); }); });
    connect(m.FileMenu, &QMenu::aboutToShow, this, &TfrmKnightsMain::ShowRecentFiles);
    ShowRecentFiles();
}

void TfrmKnightsMain::ShowRecentFiles()
{
    QMenu* recent = FMenu->RecentMenu;
    recent->clear();
    const QStringList paths = TWindowSettings::Recent();
    for (const QString& path : paths)
        connect(recent->addAction(QFileInfo(path).fileName()), &QAction::triggered, this, [this, path] {
            Guarded([this, path] {
                if (ConfirmLosingWork())
                    OpenBoardPath(path);
            });
        });
    recent->setEnabled(!paths.isEmpty());
}

bool TfrmKnightsMain::ConfirmLosingWork()
{
    // Only where a person is at the window: the program keeps settings then.
    if (!FUnsaved || !TWindowSettings::Enabled())
        return true;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Unsaved board"), tr("The board or its tour has changed. Save it first?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        SaveFileCommand(false);
        return !FUnsaved;
    }
    return answer == QMessageBox::Discard;
}

void TfrmKnightsMain::OpenFileWithDialog()
{
    if (!ConfirmLosingWork())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), TWindowSettings::Folder(),
                                                      tr("Board files (*.board *.txt);;All files (*)"));
    if (!path.isEmpty())
        OpenBoardPath(path);
}

void TfrmKnightsMain::SaveFileCommand(bool askForName)
{
    QString path = FFilePath;
    if (askForName || path.isEmpty()) {
        const QString folder = path.isEmpty() ? TWindowSettings::Folder() : QFileInfo(path).absolutePath();
        path = QFileDialog::getSaveFileName(this, tr("Save as"), folder + QStringLiteral("/tour.board"),
                                            tr("Board files (*.board *.txt);;All files (*)"));
        if (path.isEmpty())
            return;
    }
    SaveBoardPath(path);
}

bool TfrmKnightsMain::SaveBoardPath(const QString& path)
{
    BoardFile::Contents contents;
    contents.Shape = FShape->Board();
    if (const int32_t end = FShape->EndCell(); end >= 0) {
        contents.EndRow = end / contents.Shape.Columns;
        contents.EndColumn = end % contents.Shape.Columns;
    }
    // The search's tour (or its path so far) once a search took the board,
    // else what was opened: a tour, or a puzzle's givens.
    contents.Numbers.assign(size_t(contents.Shape.Cells()), 0);
    SolveReport report;
    if (FRun->Board() && FRun->ViewShowsSearch() && LastReport(report)) {
        for (size_t cell = 0; cell < report.Grid.size() && cell < contents.Numbers.size(); ++cell)
            contents.Numbers[cell] = std::max(0, report.Grid[cell]);
        contents.Title = OutcomeLine(report).substr(0, OutcomeLine(report).find('\n'));
    } else if (FOpenedNumbers.size() == contents.Numbers.size()) {
        contents.Numbers = FOpenedNumbers;
    }
    std::string error;
    if (SafeFile::WriteAll(path.toStdString(), BoardFile::Write(contents), SafeFile::Replace::Allowed, error)
        != SafeFile::Status::Ok) {
        QMessageBox::warning(this, tr("Save"), QString::fromStdString(error));
        return false;
    }
    FFilePath = path;
    FUnsaved = false;
    TWindowSettings::AddRecent(path);
    AddInfoLine(tr("Saved %1.").arg(QFileInfo(path).fileName()), true);
    return true;
}

void TfrmKnightsMain::ExportAnimationWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export animation"),
                                                      TWindowSettings::Folder() + QStringLiteral("/tour.gif"),
                                                      tr("GIF animations (*.gif)"));
    if (!path.isEmpty())
        ExportAnimationPath(path);
}

bool TfrmKnightsMain::ExportAnimationPath(const QString& path)
{
    SolveReport report;
    std::string bytes, error;
    if (!LastReport(report)) {
        QMessageBox::information(this, tr("Export animation"),
                                 tr("There is no tour to animate yet: press Play first."));
        return false;
    }
    report.Options.Shape = FShape->Board();
    if (!TourAnimation::Encode(report, 200, bytes, error)
        || SafeFile::WriteAll(path.toStdString(), bytes, SafeFile::Replace::Allowed, error) != SafeFile::Status::Ok) {
        QMessageBox::warning(this, tr("Export animation"), QString::fromStdString(error));
        return false;
    }
    TWindowSettings::KeepFolder(path);
    AddInfoLine(tr("Exported %1.").arg(QFileInfo(path).fileName()), true);
    return true;
}
