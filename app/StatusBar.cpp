// Status bar panels painted by hand: cheap to set at every search step.
#include "StatusBar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

TStatusPanel::TStatusPanel(QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), FAlignment(alignment), FPacer([this] { Show(); })
{
}

void TStatusPanel::Show()
{
    update();
    if (FShownText == FText)
        return;
    // Assistive tools hear of the text when it reaches the screen, not at
    // every step of a search.
    FShownText = FText;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TStatusPanel::SetText(const QString& text)
{
    if (text == FText)
        return;
    FText = text;
    FPacer.Request();
}

void TStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 1, -2, 0);
    // A lowered 1-pixel bevel around the text.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box.adjusted(1, 0, -1, 0), int(FAlignment | Qt::AlignVCenter) | Qt::TextSingleLine, FShownText);
}

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {}

void TStatusBar::SetPanels(const QList<int>& widths, const QList<Qt::Alignment>& alignments)
{
    qDeleteAll(FPanels);
    FPanels.clear();
    FWidths = widths;
    for (int i = 0; i < widths.size(); ++i) {
        auto* panel = new TStatusPanel(this, alignments.value(i, Qt::AlignLeft));
        panel->setObjectName(QStringLiteral("barStatusPanel%1").arg(i));
        panel->show();
        FPanels.append(panel);
    }
    LayOut();
}

void TStatusBar::FlushRepaint()
{
    for (TStatusPanel* panel : FPanels)
        panel->FlushRepaint();
}

void TStatusBar::resizeEvent(QResizeEvent*) { LayOut(); }

void TStatusBar::LayOut()
{
    int left = 0;
    for (int i = 0; i < FPanels.size(); ++i) {
        const bool last = i == FPanels.size() - 1;
        const int width = last ? std::max(0, this->width() - left) : FWidths[i];
        FPanels[i]->setGeometry(left, 0, width, height());
        left += width;
    }
}
