// The File menu: the document opened, saved, exported and printed.
#include "FileCommands.h"

#include "Answers.h"
#include "BackgroundWork.h"
#include "BoardFile.h"
#include "BoardShape.h"
#include "Dialogs.h"
#include "DocumentHistory.h"
#include "ExceptionDisplay.h"
#include "WindowHost.h"
#include "MakePuzzleDialog.h"
#include "PrintSheet.h"
#include "PuzzleBooklet.h"
#include "PuzzleCommands.h"
#include "PuzzleSolver.h"
#include "RunHistory.h"
#include "RunReplay.h"
#include "SafeFile.h"
#include "ShownText.h"
#include "SolveReport.h"
#include "Timeline.h"
#include "TourAnimation.h"
#include "Translations.h"
#include "VisualBoard.h"
#include "WindowMenu.h"
#include "WindowSettings.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// The window's boards are at most 40 by 40: a tour of them is 8 KB.
constexpr uint64_t MostBoardFileBytes = uint64_t(1) << 20;

QString BoardFiles() { return TFileCommands::tr("Board files (*.board *.txt);;All files (*)"); }

std::string Name(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A4, or Letter where the locale measures in inches, with margins of 15 mm.
QPageLayout LocalPage()
{
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

}  // namespace

TFileCommands::TFileCommands(TWindowHost& window)
    : QObject(window.Widget()), FWindow(window), FFormTitle(window.Widget()->windowTitle())
{
    const TWindowMenu& m = *window.Menu();
    FWindowWidget = window.Widget();
    FWindowWidget->setAcceptDrops(true);
    FWindowWidget->installEventFilter(this);
    connect(m.NewFile, &QAction::triggered, this, [this] { Guarded([this] { NewWithQuestion(); }); });
    connect(m.OpenFile, &QAction::triggered, this, [this] { Guarded([this] { OpenWithDialog(); }); });
    connect(m.OpenBoard, &QAction::triggered, this, [this] { Guarded([this] { OpenWithDialog(); }); });
    connect(m.SaveFile, &QAction::triggered, this, [this] { Guarded([this] { Save(false); }); });
    connect(m.SaveFileAs, &QAction::triggered, this, [this] { Guarded([this] { Save(true); }); });
    connect(m.ExportAnimation, &QAction::triggered, this, [this] { Guarded([this] { ExportAnimationWithDialog(); }); });
    connect(m.Print, &QAction::triggered, this, [this] { Guarded([this] { PrintWithDialog(); }); });
    connect(m.ExportPdf, &QAction::triggered, this, [this] { Guarded([this] { ExportPdfWithDialog(); }); });
    connect(m.ExportBooklet, &QAction::triggered, this, [this] { Guarded([this] { ExportBookletWithDialog(); }); });
    connect(m.FileMenu, &QMenu::aboutToShow, this, &TFileCommands::ShowRecentFiles);
    ShowRecentFiles();
    window.Document().Listen([this] { ShowTitle(); });
}

void TFileCommands::ShowTitle()
{
    // The form's title while nothing is open or changed; then the file's
    // name (or Untitled) before it, with the desktop's mark of unsaved changes.
    const BoardDocument& document = FWindow.Document();
    const QString path = QFile::decodeName(QByteArray::fromStdString(document.Path()));
    if (path.isEmpty() && !document.Modified()) {
        FWindow.Widget()->setWindowTitle(FFormTitle);
        FWindow.Widget()->setWindowFilePath({});
        FWindow.Widget()->setWindowModified(false);
        return;
    }
    const QString name = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
    FWindow.Widget()->setWindowTitle(name + QStringLiteral("[*] \u2014 ") + FFormTitle);
    FWindow.Widget()->setWindowFilePath(path);
    FWindow.Widget()->setWindowModified(document.Modified());
}

namespace {

// The one local file a drop carries; empty where it carries none or several.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

}  // namespace

bool TFileCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Only the event's type and the object are looked at before a drop is sure: the filter sees the
    // window's last events too, while it is being taken down.
    const bool entering = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if ((!entering && event->type() != QEvent::Drop) || watched != FWindowWidget)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (!entering)
        Guarded([this, path] { ConfirmLosingWork([this, path] { OpenBoardPath(path); }); });
    return true;
}

QString TFileCommands::StartFolder() const
{
    // The document's own folder first, as a desktop program does; else the last one used.
    const QString path = QFile::decodeName(QByteArray::fromStdString(FWindow.Document().Path()));
    if (!path.isEmpty() && QFileInfo(path).absoluteDir().exists())
        return QFileInfo(path).absolutePath();
    if (const QString kept = TWindowSettings::Folder(); !kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString TFileCommands::Suggested(const QString& suffix) const
{
    // The board file's name by kind ("puzzle.board"), or the file's own with another suffix.
    const BoardDocument& document = FWindow.Document();
    QString name = QString::fromStdString(document.SuggestedName());
    if (!document.Path().empty() && document.What() != BoardDocument::Kind::Solution)
        name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(document.Path()))).fileName();
    return StartFolder() + QLatin1Char('/') + QFileInfo(name).completeBaseName() + suffix;
}

void TFileCommands::ShowRecentFiles()
{
    QMenu* recent = FWindow.Menu()->RecentMenu;
    recent->clear();
    const QStringList paths = TWindowSettings::Recent();
    for (const QString& path : paths)
        connect(recent->addAction(QFileInfo(path).fileName()), &QAction::triggered, this,
                [this, path] { Guarded([this, path] { ConfirmLosingWork([this, path] { OpenBoardPath(path); }); }); });
    recent->setEnabled(!paths.isEmpty());
}

void TFileCommands::ConfirmLosingWork(std::function<void()> then)
{
    if (!FWindow.Document().Modified() || !TWindowSettings::Enabled()) {
        then();
        return;
    }
    Dialogs::Ask(FWindow.Widget(), tr("Unsaved board"),
                 tr("The board or what stands on it has changed. Save it first?"),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
                 [this, then](QMessageBox::StandardButton answer) {
                     if (answer == QMessageBox::Save)
                         Save(false, then);  // goes on only once the work is saved
                     else if (answer == QMessageBox::Discard)
                         then();
                 });
}

void TFileCommands::OpenWithDialog()
{
    ConfirmLosingWork([this] {
        Dialogs::AskOpenName(FWindow.Widget(), tr("Open"), StartFolder(), BoardFiles(), [this](const QString& path) {
            TWindowSettings::KeepFolder(path);
            OpenBoardPath(path);
        });
    });
}

bool TFileCommands::OpenBoardPath(const QString& path)
{
    const BoardFile::Reading read = BoardFile::ReadFile(Name(path), MostBoardFileBytes);
    if (!read.Error.empty()) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Open"), QString::fromStdString(read.Error));
        return false;
    }
    if (!OpenContents(read.File, path))
        return false;
    TWindowSettings::AddRecent(path);
    const BoardDocument::Kind kind = FWindow.Document().What();
    FWindow.AddInfoLine(tr("Opened %1 (%2): %3.")
                            .arg(QFileInfo(path).fileName(),
                                 kind == BoardDocument::Kind::Tour     ? tr("a tour")
                                     : kind == BoardDocument::Kind::Puzzle ? tr("a puzzle")
                                                                           : tr("a board"),
                                 FWindow.Parts().Answers->BoardDescription()),
                        true);
    return true;
}

bool TFileCommands::OpenContents(const BoardFile::Contents& contents, const QString& path)
{
    const BoardRules::Board& board = contents.Shape;
    if (board.Rows > FWindow.spnRows->maximum() || board.Columns > FWindow.spnColumns->maximum()) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Open"),
                      tr("The window shows boards up to %1 by %2; this one is %3 by %4 (knights-solve --board "
                         "takes it).")
                          .arg(FWindow.spnRows->maximum())
                          .arg(FWindow.spnColumns->maximum())
                          .arg(board.Rows)
                          .arg(board.Columns));
        return false;
    }
    FWindow.StopRun();
    FWindow.Parts().Shape->StopEditing();
    ShowSize(board);
    FWindow.Document().Open(contents, Name(path));
    ShowWhole();
    return true;
}

void TFileCommands::NewWithQuestion()
{
    // The size set in the boxes, the knight's plain board: what the window starts with.
    ConfirmLosingWork([this] {
        NewDocument(BoardRules::Board(FWindow.spnRows->value(), FWindow.spnColumns->value()));
        FWindow.AddInfoLine(tr("A new board: %1.").arg(FWindow.Parts().Answers->BoardDescription()), true);
    });
}

void TFileCommands::NewDocument(const BoardRules::Board& board)
{
    FWindow.StopRun();
    FWindow.Parts().Shape->StopEditing();
    FWindow.Document().New(board);
    ShowWhole();
}

void TFileCommands::ShowSize(const BoardRules::Board& board)
{
    if (board.Rows != board.Columns)
        FWindow.chkLockRC->setChecked(false);  // the sides differ: the lock would make them equal
    FWindow.spnRows->setValue(board.Rows);
    FWindow.spnColumns->setValue(board.Columns);
}

void TFileCommands::ShowWhole()
{
    FWindow.StopRun();
    ShowSize(FWindow.Document().Shape());
    TBoardShape* shape = FWindow.Parts().Shape;
    shape->ShowInMenu();
    shape->ShowBoard();
    ShowDocument();
}

void TFileCommands::ShowDocument()
{
    const BoardDocument& document = FWindow.Document();
    TVisualBoard* view = FWindow.GetVisualBoard();
    view->ResetSquares();
    view->SetGivens(document.Givens());
    if (document.Numbers().empty())
        return;
    std::vector<int32_t> grid(document.Numbers().size(), -1);
    int32_t last = 0;
    for (size_t cell = 0; cell < grid.size(); ++cell)
        if (const int32_t n = document.Numbers()[cell]; n > 0) {
            grid[cell] = n;
            last = std::max(last, n);
        }
    view->ShowTour(grid.data(), last);
}

void TFileCommands::Save(bool askForName, std::function<void()> saved)
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(FWindow.Document().Path()));
    const auto write = [this, saved](const QString& name) {
        if (SaveBoardPath(name) && saved)
            saved();
    };
    if (askForName || path.isEmpty())
        Dialogs::AskSaveName(FWindow.Widget(), tr("Save as"), Suggested(QStringLiteral(".board")), BoardFiles(), write);
    else
        write(path);
}

bool TFileCommands::SaveBoardPath(const QString& path)
{
    std::string error;
    if (SafeFile::WriteAll(Name(path), BoardFile::Write(FWindow.Document().Contents()), SafeFile::Replace::Allowed,
                           error, SafeFile::Links::Follow, SafeFile::Readers::DoNotWait)
        != SafeFile::Status::Ok) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Save"), QString::fromStdString(error));
        return false;
    }
    FWindow.Document().Saved(Name(path));
    FWindow.Parts().History->MarkSaved();
    TWindowSettings::AddRecent(path);
    FWindow.AddInfoLine(tr("Saved %1.").arg(QFileInfo(path).fileName()), true);
    return true;
}

void TFileCommands::ExportAnimationWithDialog()
{
    // Something to animate first: the dialog opens only then.
    SolveReport report;
    int64_t from = 0, to = 0;
    if (!FWindow.Parts().Timeline->Stretch(from, to) && !TourToAnimate(report)) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Information, tr("Export animation"),
                      tr("There is no tour to animate yet: press Play, open a tour or solve a puzzle "
                         "first."));
        return;
    }
    Dialogs::AskSaveName(FWindow.Widget(), tr("Export animation"), Suggested(QStringLiteral(".gif")),
                         tr("GIF animations (*.gif)"), [this](const QString& path) { ExportAnimationPath(path); });
}

bool TFileCommands::ExportAnimationPath(const QString& path)
{
    if (int64_t from = 0, to = 0; FWindow.Parts().Timeline->Stretch(from, to))
        return ExportStretchPath(path, from, to);
    auto report = std::make_shared<SolveReport>();
    if (!TourToAnimate(*report)) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Information, tr("Export animation"),
                      tr("There is no tour to animate yet: press Play, open a tour or solve a puzzle "
                         "first."));
        return false;
    }
    AnimateInBackground(
        path, tr("Exported %1.").arg(QFileInfo(path).fileName()),
        [report](std::string& bytes, std::string& error) { return TourAnimation::Encode(*report, 200, bytes, error); });
    return true;
}

void TFileCommands::AnimateInBackground(const QString& path, const QString& done,
                                        std::function<bool(std::string& bytes, std::string& error)> encode)
{
    auto bytes = std::make_shared<std::string>();
    auto error = std::make_shared<std::string>();
    auto made = std::make_shared<bool>(false);
    FWork = new TBackgroundWork(
        FWindow.Widget(), tr("Export animation"), tr("Drawing the animation"),
        [encode, bytes, error, made](const volatile std::sig_atomic_t*, TBackgroundWork::TProgress&) {
            *made = encode(*bytes, *error);
        },
        [this, path, done, bytes, error, made](bool cancelled) {
            if (cancelled)
                return;
            if (!*made)
                Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Export animation"),
                              QString::fromStdString(*error));
            else
                WriteExport(path, *bytes, tr("Export animation"), done);
        });
}

bool TFileCommands::TourToAnimate(SolveReport& report) const
{
    // The document's tour (opened, found, built or a puzzle's solution), else
    // the path the last search has on the board.
    const BoardDocument& document = FWindow.Document();
    if (!document.Numbers().empty()) {
        report.Options.Rows = document.Shape().Rows;
        report.Options.Columns = document.Shape().Columns;
        report.Grid = document.Numbers();
        report.Found = true;
        report.Options.Closed = BoardFile::CheckTour(document.Contents()).Closed;
    } else if (!FWindow.LastReport(report)) {
        return false;
    }
    report.Options.Shape = document.Shape();
    return std::count_if(report.Grid.begin(), report.Grid.end(), [](int32_t n) { return n > 0; }) > 1;
}

bool TFileCommands::ExportStretchPath(const QString& path, int64_t from, int64_t to)
{
    // The path as it stood after the stretch's first event, then a frame an event.
    const RunHistory& history = FWindow.Parts().Replay->History();
    RunHistory::Moment moment;
    auto stretch = std::make_shared<TourAnimation::Stretch>();
    if (history.MomentAfter(from, moment))
        stretch->Before.assign(moment.Path.begin() + 1, moment.Path.begin() + 1 + moment.Depth);
    for (int64_t index = from; index < to && stretch->Steps.size() <= TourAnimation::MaxStretchFrames; ++index) {
        const RunHistory::Event event = history.EventOf(index);
        stretch->Steps.push_back(event.What == RunHistory::Kind::Removed ? -1 : event.Cell);
    }
    if (stretch->Steps.size() > TourAnimation::MaxStretchFrames) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Export animation"),
                      tr("An animation of the search takes at most %1 events: choose a shorter stretch "
                         "on the timeline (Shift and a click, a drag or the arrow keys).")
                          .arg(TourAnimation::MaxStretchFrames));
        return false;
    }
    ReportOptions options;
    options.Rows = history.Rows();
    options.Columns = history.Columns();
    options.Shape = FWindow.Parts().Shape->Board();
    AnimateInBackground(path,
                        tr("Exported %1: events %2 to %3 of the search.")
                            .arg(QFileInfo(path).fileName(), QLocale().toString(qlonglong(from + 1)),
                                 QLocale().toString(qlonglong(to))),
                        [options, stretch](std::string& bytes, std::string& error) {
                            return TourAnimation::EncodeStretch(options, *stretch, 100, bytes, error);
                        });
    return true;
}

bool TFileCommands::WriteExport(const QString& path, const std::string& bytes, const QString& command,
                                const QString& done)
{
    std::string error;
    if (SafeFile::WriteAll(Name(path), bytes, SafeFile::Replace::Allowed, error, SafeFile::Links::Follow,
                           SafeFile::Readers::DoNotWait)
        != SafeFile::Status::Ok) {
        Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, command, QString::fromStdString(error));
        return false;
    }
    TWindowSettings::KeepFolder(path);
    FWindow.AddInfoLine(done, true);
    return true;
}

// ---- A booklet of puzzles ----

void TFileCommands::ExportBookletWithDialog()
{
    if (FWork)
        return;
    auto* ask =
        new TMakePuzzleDialog(FWindow.Document().Shape(), FWindow.Widget(), TMakePuzzleDialog::TPurpose::Booklet);
    Dialogs::Open(ask, [this, ask] {
        ask->Keep();
        const TBookletOrder order{ask->Board(),
                                  ask->Graded(),
                                  ask->Grade(),
                                  ask->Seed(),
                                  ask->Count(),
                                  ask->Choices(),
                                  ask->BookletTitle().toStdString(),
                                  ask->BookletCodes()};
        Dialogs::AskSaveName(FWindow.Widget(), tr("Export booklet"), StartFolder() + QStringLiteral("/puzzles.pdf"),
                             tr("PDF files (*.pdf)"),
                             [this, order](const QString& path) { ExportBookletPath(path, order); });
    });
}

void TFileCommands::ExportBookletPath(const QString& path, const TBookletOrder& order)
{
    const PuzzleBooklet::Paper paper =
        QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PuzzleBooklet::Letter : PuzzleBooklet::A4;
    auto bytes = std::make_shared<std::string>();
    auto error = std::make_shared<std::string>();
    FWork = new TBackgroundWork(
        FWindow.Widget(), tr("Export booklet"), tr("Making %n puzzle(s) for the booklet", nullptr, order.Count),
        [order, paper, bytes, error, language = WindowLanguage().toStdString()](
            const volatile std::sig_atomic_t* cancel, TBackgroundWork::TProgress& progress) {
            std::vector<PuzzleBooklet::Entry> entries;
            progress.Total = int64_t(order.Count) * 1000;
            for (int i = 0; i < order.Count; ++i) {
                const uint64_t seed = order.Seed + uint64_t(i);
                const auto shown = [&progress, i](int32_t tried, int32_t givens) {
                    progress.Done = int64_t(i) * 1000 + int64_t(tried) * 1000 / std::max(givens, 1);
                };
                const PuzzleSolver::Making making = order.Graded
                    ? PuzzleGrade::MakeGraded(order.Board, seed, order.Grade, cancel, shown, order.Choices)
                    : PuzzleSolver::MakePuzzle(order.Board, seed, cancel, shown, order.Choices);
                if (making.Interrupted)
                    return;
                if (!making.Error.empty()) {
                    *error = making.Error;
                    return;
                }
                entries.push_back(PuzzleBooklet::EntryOf(
                    making, order.Graded ? std::string(PuzzleGrade::GradeName(order.Grade)) : std::string(), seed));
            }
            PuzzleBooklet::Write(entries, paper, {order.Title, order.Codes, language}, *bytes, *error);
        },
        [this, path, order, bytes, error](bool cancelled) {
            if (cancelled)
                FWindow.AddInfoLine(tr("The booklet was cancelled; nothing was written."), true);
            else if (bytes->empty())
                Dialogs::Tell(FWindow.Widget(), QMessageBox::Warning, tr("Export booklet"),
                              QString::fromStdString(*error));
            else
                WriteExport(path, *bytes, tr("Export booklet"),
                            tr("Exported a booklet of %n puzzle(s) and their solutions to %1.", nullptr, order.Count)
                                .arg(QFileInfo(path).fileName()));
        });
}

// ---- A clean sheet: printed, or as a PDF ----

TPrintSheet TFileCommands::SheetOfTheBoard() const
{
    const BoardDocument& document = FWindow.Document();
    TPrintSheet sheet;
    sheet.Shape = document.Shape();
    sheet.EndCell = document.EndCell();
    sheet.Numbers = FWindow.Parts().Puzzles->NumbersOnTheBoard();
    if (document.Givens().size() == sheet.Numbers.size())
        sheet.Givens = document.Givens();
    sheet.Caption = FWindow.Parts().Answers->BoardDescription();
    BoardFile::Contents contents = document.Contents();
    contents.Numbers = sheet.Numbers;
    const bool puzzle = !sheet.Givens.empty();
    const BoardFile::Verdict verdict = BoardFile::CheckTour(contents);
    if (verdict.Fault.empty()) {
        // A whole tour: what it is.
        sheet.Title = puzzle ? tr("Knight's tour puzzle: the solution") : tr("Knight's tour");
        sheet.Instruction = verdict.Closed ? tr("A closed tour: its last move is one move from its first.")
                                           : tr("An open tour, from 1 to %1.").arg(sheet.Shape.FreeSquares());
        return sheet;
    }
    // Anything less is a sheet to fill in, what stands on the board already written.
    sheet.Title = puzzle ? tr("Knight's tour puzzle") : tr("Knight's tour");
    sheet.Instruction = tr("Number the squares from 1 to %1 in the order the %2 visits them, each a single move from "
                           "the one before.")
                            .arg(sheet.Shape.FreeSquares())
                            .arg(TBoardShape::PieceText(sheet.Shape.Mover));
    if (puzzle)
        sheet.Instruction += QLatin1Char(' ') + tr("The numbers in bold are given.");
    if (sheet.EndCell >= 0)
        sheet.Instruction += QLatin1Char(' ') + tr("The tour ends on the framed square.");
    return sheet;
}

bool TFileCommands::ExportPdfPath(const QString& path, const QPageLayout& layout)
{
    // Made in memory and written by the one safe writer: a failed write
    // leaves any earlier file as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        const TPrintSheet sheet = SheetOfTheBoard();
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        writer.setResolution(300);
        writer.setTitle(sheet.Title);
        writer.setCreator(QStringLiteral("Knight's Tour Vantor"));
        QPainter painter(&writer);
        sheet.Paint(painter, QRectF(0, 0, writer.width(), writer.height()));
    }
    return WriteExport(path, pdf.data().toStdString(), tr("Export PDF"),
                       tr("Exported %1.").arg(QFileInfo(path).fileName()));
}

void TFileCommands::ExportPdfWithDialog()
{
    Dialogs::AskSaveName(FWindow.Widget(), tr("Export PDF"), Suggested(QStringLiteral(".pdf")),
                         tr("PDF documents (*.pdf)"),
                         [this](const QString& path) { ExportPdfPath(path, LocalPage()); });
}

void TFileCommands::PrintWithDialog()
{
    // The printer lives as long as its dialog, which deletes itself once closed.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(LocalPage());
    const TPrintSheet sheet = SheetOfTheBoard();
    // Named after the document: the name a print to a file is offered.
    printer->setDocName(QFileInfo(Suggested(QString())).fileName());
    auto* dialog = new QPrintDialog(printer.get(), FWindow.Widget());
    dialog->setWindowTitle(tr("Print"));
    Dialogs::Open(dialog, [this, printer, sheet] {
        // Printed to a file, the PDF goes through the safe writer like every file here.
        if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
            ExportPdfPath(printer->outputFileName(), printer->pageLayout());
            return;
        }
        QPainter painter(printer.get());
        sheet.Paint(painter, QRectF(0, 0, printer->width(), printer->height()));
        FWindow.AddInfoLine(tr("Printed on %1.").arg(printer->printerName()), true);
    });
}
