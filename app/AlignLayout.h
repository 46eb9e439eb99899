// Lays children out the way docked panels do: strips along the top, bottom and
// left keep their height or width, in the order added, and one client fills
// what remains. It asks for no minimum size: a window smaller than its
// children simply cuts them off.
#pragma once

#include <QLayout>
#include <QList>

class TAlignLayout : public QLayout {
public:
    enum Align { AlignTop, AlignBottom, AlignLeft, AlignClient };

    explicit TAlignLayout(QWidget* parent);
    ~TAlignLayout() override;

    // Docks `widget`; a strip keeps the height (or width) the widget has now.
    void addWidget(QWidget* widget, Align align);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(FItems.size()); }
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }

private:
    struct Docked {
        QLayoutItem* Item;
        Align Side;
        int Extent;
    };
    QList<Docked> FItems;
};
