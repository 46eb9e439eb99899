// The window's dialogs opened window-modal (see Dialogs.h).
#include "Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace Dialogs {

namespace {

void AskName(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& suggested,
             const QString& filter, std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(parent, title, suggested, filter);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString& path) {
        if (!path.isEmpty())
            chosen(path);
    });
    Open(dialog, {});
}

}  // namespace

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    Open(box, {});
}

void Ask(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton preset, std::function<void(QMessageBox::StandardButton)> answered)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, buttons, parent);
    box->setDefaultButton(preset);
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)](int) {
        QAbstractButton* clicked = box->clickedButton();
        answered(clicked ? box->standardButton(clicked) : QMessageBox::Cancel);
    });
    Open(box, {});
}

void AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
             std::function<void(const QString&)> given)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setTextValue(text);
    QObject::connect(dialog, &QInputDialog::textValueSelected, dialog, std::move(given));
    Open(dialog, {});
}

void AskOpenName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                 std::function<void(const QString&)> chosen)
{
    AskName(parent, QFileDialog::AcceptOpen, title, suggested, filter, std::move(chosen));
}

void AskSaveName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                 std::function<void(const QString&)> chosen)
{
    AskName(parent, QFileDialog::AcceptSave, title, suggested, filter, std::move(chosen));
}

void Open(QDialog* dialog, std::function<void()> accepted)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (accepted)
        QObject::connect(dialog, &QDialog::accepted, dialog, std::move(accepted));
    dialog->open();
}

}  // namespace Dialogs
