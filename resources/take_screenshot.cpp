// Opens the real window, starts a heuristic search with text messages and the
// heuristic values on, and saves a picture of the window in the middle of the
// search. Run it through make-screenshots.sh.
#include "KnightsMain.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: take-screenshot OUTPUT.png\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    TfrmKnightsMain window;
    window.show();
    window.chkShowTextMessages->setChecked(true);
    window.chkShowHeuristics->setChecked(true);
    window.barDelay->setValue(90);  // 30 ms a step: the grab lands halfway through
    bool saved = false;
    QTimer::singleShot(0, &window, [&] { window.btnPlay->click(); });
    QTimer::singleShot(1000, &window, [&] {
        window.FlushDisplay();
        saved = window.grab().save(output);
        window.close();
    });
    QApplication::exec();
    if (!saved) {
        std::fprintf(stderr, "take-screenshot: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
