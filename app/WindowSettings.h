// What the window remembers across starts, in its own settings file
// (TSettingsStore, which says why where it cannot keep them): the View menu's toggles and zoom, the Count
// dialog's choices and memory bound, the folder of the file dialogs, the
// window's position and the language chosen in the window (for its next
// start: the texts are fitted to the form as it opens). Each is written the moment it changes (and synced), so
// that a crash or a kill keeps it. The form's own controls (size, start,
// check boxes) are not kept: the program's first look stays the form's.
// Off unless the program turns it on, so that tests start from the defaults.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TWindowHost;

class TWindowSettings : public QObject {
    Q_OBJECT
public:
    // The program turns keeping on (main); a window made before keeps nothing.
    static void Enable(bool enabled = true);
    static bool Enabled();

    explicit TWindowSettings(TWindowHost* window);

    // Puts the kept settings into the window; connects the changes.
    void Restore();
    // Forgets the kept settings but the files opened lately and their
    // folder, and puts the window's defaults back.
    void Reset();

    // The folder the file dialogs open in, and its keeping.
    static QString Folder();
    static void KeepFolder(const QString& path);
    // The board files opened or saved lately, the newest first (eight at most).
    static QStringList Recent();
    static void AddRecent(const QString& path);
    // The language chosen in the window's menu: a code ("de"), empty for the
    // system's. Read at the start, before the window is made.
    static QString KeptLanguage();
    void KeepLanguage(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep(const QString& key, const QVariant& value);
    void KeepZoom();
    void WatchCountDialog();

    TWindowHost* FWindow;
    QWidget* FWatched;  // the window, whose moves are kept
    bool FRestoring = false;
};
