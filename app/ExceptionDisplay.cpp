// Shows an exception's message in a box over the application's windows.
#include "ExceptionDisplay.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

void ShowException(const char* message)
{
    const QString text = QString::fromLocal8Bit(message);
    std::fprintf(stderr, "knights-tour: %s\n", message);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(
            QApplication::activeWindow(), QApplication::applicationDisplayName(),
            text.isEmpty() ? QCoreApplication::translate("ShowException", "An unknown error occurred.") : text);
}
