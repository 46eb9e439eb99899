// The board's context menu and the board's export.
#include "BoardMenu.h"

#include "Dialogs.h"
#include "InfoMemo.h"
#include "SafeFile.h"
#include "SolveReport.h"
#include "VisualBoard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

// Offers a popup menu on the board and turns the current result into text, PNG or SVG. It keeps no
// result of its own: FSource fills in a report on request, or returns false when there is none,
// and names the current view. The menu is built anew at each opening, so what is enabled matches
// that moment. Saving runs from the dialog to SavePictureTo(), which makes the whole file in
// memory before SafeFile writes it.
TBoardMenu::TBoardMenu(TBoardMenuSource source, TInfoMemo* log, QWidget* window)
    : QObject(window), FSource(std::move(source)), FLog(log), FWindow(window)
{
}

void TBoardMenu::Attach(TVisualBoard* view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setFocusPolicy(Qt::StrongFocus);  // so that the Menu key reaches it
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& position) { Popup(view->mapToGlobal(position)); });
}

void TBoardMenu::AddActionsTo(QMenu* menu)
{
    QAction* copy = menu->addAction(tr("Copy board as text"), this,
                                    [this] { QApplication::clipboard()->setText(BoardText()); });
    SolveReport report;
    // The report is fetched only to learn whether there is one. The text is made from a fresh
    // report when the action is chosen, so a running search is copied as it stands then.
    copy->setEnabled(FSource.Report(report));
    menu->addAction(tr("Save picture..."), this, [this] { SavePictureWithDialog(); });
    menu->addSeparator();
    TInfoMemo* log = FLog;
    // The log is the context object, so the connection ends with the log and not with this menu's
    // owner.
    menu->addAction(tr("Save log..."), log, [log] { log->SaveWithDialog(); });
    menu->addAction(tr("Copy all"), log, [log] { log->CopyAll(); })->setEnabled(log->blockCount() > 0);
}

void TBoardMenu::Popup(const QPoint& globalPosition)
{
    // exec() returns only when the menu has closed, so it can live on the stack and take its
    // actions with it.
    QMenu menu(FWindow);
    AddActionsTo(&menu);
    menu.exec(globalPosition);
}

QString TBoardMenu::BoardText() const
{
    SolveReport report;
    if (!FSource.Report(report))
        return {};
    return QString::fromStdString(TextReport(report));
}

std::string TBoardMenu::SvgText() const
{
    if (SolveReport report; FSource.Report(report))
        return SvgReport(report);
    // Before any search: the empty board of the view's size.
    SolveReport empty;
    empty.Options.Rows = FSource.View()->GetRows();
    empty.Options.Columns = FSource.View()->GetColumns();
    // The grid needs an entry for each square, 30 for a board of 5 by 6, and -1 marks one without
    // a move.
    empty.Grid.assign(size_t(empty.Options.Rows) * size_t(empty.Options.Columns), -1);
    return SvgReport(empty);
}

bool TBoardMenu::SavePictureTo(const QString& path, QString& error) const
{
    std::string bytes;
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        bytes = SvgText();
    } else {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!FSource.View()->Picture().save(&buffer, "PNG")) {
            error = tr("the picture could not be made");
            return false;
        }
        bytes = png.toStdString();
    }
    std::string why;
    const std::string name = QFile::encodeName(path).toStdString();
    if (SafeFile::WriteAll(name, bytes, SafeFile::Replace::Allowed, why, SafeFile::Links::Follow,
                           SafeFile::Readers::DoNotWait)
        != SafeFile::Status::Ok) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

void TBoardMenu::SavePictureWithDialog()
{
    auto* dialog = new QFileDialog(FWindow, tr("Save picture"), QStringLiteral("knights-tour.png"),
                                   tr("PNG image (*.png);;SVG drawing with the path (*.svg)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog](QString path) {
        if (QFileInfo(path).suffix().isEmpty())
            path += dialog->selectedNameFilter().contains(QLatin1String("svg")) ? QStringLiteral(".svg")
                                                                                : QStringLiteral(".png");
        QString error;
        if (!SavePictureTo(path, error))
            Dialogs::Tell(FWindow, QMessageBox::Warning, tr("Save picture"),
                          tr("The picture was not saved: %1.").arg(error));
    });
    Dialogs::Open(dialog, {});
}
