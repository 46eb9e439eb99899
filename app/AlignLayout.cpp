// Docking layout for the window's panels.
#include "AlignLayout.h"

#include <QWidget>
#include <QWidgetItem>

// Places children by cutting strips off a rectangle that shrinks as it goes. Adding a widget
// records its side and present size, and setGeometry() replays that list from the full area each
// time, so the order of adding decides which strip gets a corner. A client does not shrink the
// rectangle and so belongs last. The layout owns its items until takeAt() hands one over.
TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

TAlignLayout::~TAlignLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TAlignLayout::addWidget(QWidget* widget, Align align)
{
    addChildWidget(widget);
    const int extent = (align == AlignLeft) ? widget->width() : widget->height();
    FItems.append({new QWidgetItem(widget), align, extent});
    invalidate();
}

void TAlignLayout::addItem(QLayoutItem* item) { FItems.append({item, AlignClient, 0}); }

QLayoutItem* TAlignLayout::itemAt(int index) const
{
    return (index >= 0 && index < FItems.size()) ? FItems[index].Item : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= FItems.size())
        return nullptr;
    return FItems.takeAt(index).Item;
}

void TAlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect rest = contentsRect();
    for (const Docked& d : FItems) {
        switch (d.Side) {
        case AlignTop:
            d.Item->setGeometry(QRect(rest.left(), rest.top(), rest.width(), d.Extent));
            rest.setTop(rest.top() + d.Extent);
            break;
        case AlignBottom:
            // QRect::bottom() is the last row inside, hence the 1: with rows 0 to 99 and a strip
            // of 20, the strip starts at 80 and the rest ends at 79.
            d.Item->setGeometry(QRect(rest.left(), rest.bottom() + 1 - d.Extent, rest.width(), d.Extent));
            rest.setBottom(rest.bottom() - d.Extent);
            break;
        case AlignLeft:
            d.Item->setGeometry(QRect(rest.left(), rest.top(), d.Extent, rest.height()));
            rest.setLeft(rest.left() + d.Extent);
            break;
        case AlignClient:
            // Strips larger than the window leave a negative remainder, which is raised to 0.
            d.Item->setGeometry(QRect(rest.topLeft(), rest.size().expandedTo(QSize(0, 0))));
            break;
        }
    }
}

QSize TAlignLayout::sizeHint() const
{
    return parentWidget() ? parentWidget()->size() : QSize();
}
