// The window's status bar: text panels of fixed width, the last stretching to
// the right end. A panel keeps its exact text at once and repaints at most once
// per display frame, so the search can set it at every step.
#pragma once

#include "FramePacer.h"

#include <QList>
#include <QWidget>

class TStatusPanel : public QWidget {
    Q_OBJECT
public:
    TStatusPanel(QWidget* parent, Qt::Alignment alignment);
    void SetText(const QString& text);
    const QString& Text() const { return FText; }
    // What the panel shows on screen now: what a screen reader is told.
    const QString& ShownText() const { return FShownText; }
    void FlushRepaint() { FPacer.Flush(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show();

    QString FText;
    QString FShownText;
    Qt::Alignment FAlignment;
    TFramePacer FPacer;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    // Panels of the given widths; the last one takes the rest of the bar.
    void SetPanels(const QList<int>& widths, const QList<Qt::Alignment>& alignments);
    TStatusPanel* Panel(int index) const { return FPanels.value(index); }
    int PanelCount() const { return int(FPanels.size()); }
    void FlushRepaint();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    QList<TStatusPanel*> FPanels;
    QList<int> FWidths;
};
