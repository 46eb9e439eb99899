// Shows an exception's message in a box over the application's windows.
#include "ExceptionDisplay.h"

#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

void ShowException(const char* message)
{
    const QString text = QString::fromLocal8Bit(message);
    std::fprintf(stderr, "knights-tour: %s\n", message);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Dialogs::Tell(QApplication::activeWindow(), QMessageBox::Critical, QApplication::applicationDisplayName(),
                      text.isEmpty() ? QCoreApplication::translate("ShowException", "An unknown error occurred.")
                                     : text);
}
