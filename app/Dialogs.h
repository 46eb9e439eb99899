// The window's dialogs, each opened window-modal with open() rather than run
// in an event loop of its own: the command that opens one returns at once
// (a screen reader's action on it gets its answer, timers and the run go
// on), and what follows the answer runs when the dialog is finished. Every
// dialog opened here deletes itself once closed.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace Dialogs {

// A message to read: the command goes on at once.
void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
// A question: `answered` gets the button chosen (the escape button when the box is closed).
void Ask(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton preset, std::function<void(QMessageBox::StandardButton)> answered);
// A line of text: `given` gets it only when accepted.
void AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
             std::function<void(const QString&)> given);
// A file to open or to write (`suggested`: a folder, or a path whose name is offered):
// `chosen` gets it only when one was chosen.
void AskOpenName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                 std::function<void(const QString&)> chosen);
void AskSaveName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                 std::function<void(const QString&)> chosen);
// A dialog of the window's own, made for this once: `accepted` runs when it is accepted.
void Open(QDialog* dialog, std::function<void()> accepted);

}  // namespace Dialogs
