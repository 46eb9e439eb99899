// Fitting the form's text controls to the face they are drawn in.
#include "FitToFont.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int Gap = 2;  // between a control and its neighbour

bool IsTextControl(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QAbstractButton*>(widget)->text().isEmpty();
}

// The siblings drawn next to `widget` whose rectangles meet `area`.
QWidget* NeighbourIn(const QWidget* widget, const QRect& area)
{
    for (QWidget* sibling : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != widget && !sibling->isHidden() && sibling->geometry().intersects(area))
            return sibling;
    return nullptr;
}

// How high a group box must stay to hold its shown children.
int NeededHeight(const QGroupBox* box)
{
    int bottom = 0;
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    return bottom + Gap;
}

void Fit(QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    const int room = parent->contentsRect().right() + 1 - Gap - control->x();
    const QSize wanted = control->sizeHint();
    QRect place = control->geometry();
    if (qobject_cast<QLabel*>(control))
        place.setWidth(wanted.width());  // a label is as wide as its text
    else
        place.setWidth(std::max(place.width(), std::min(wanted.width(), room)));
    place.setHeight(std::max(place.height(), wanted.height()));
    control->setGeometry(place);

    QWidget* neighbour = NeighbourIn(control, place);
    if (!neighbour)
        return;
    if (qobject_cast<QLabel*>(control) && neighbour->x() > place.x()) {
        // Move left, up to the neighbour, where nothing else stands.
        QRect moved = place;
        moved.moveRight(neighbour->x() - Gap - 1);
        if (moved.left() >= parent->contentsRect().left() + Gap && !NeighbourIn(control, moved))
            control->setGeometry(moved);
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(neighbour); group && group->y() < place.y()) {
        // The group box ends above the control when its own buttons allow.
        const int height = place.y() - Gap - group->y();
        if (height >= NeededHeight(group))
            group->resize(group->width(), height);
    }
}

}  // namespace

void FitTextControlsToFont(QWidget* form)
{
    for (QWidget* control : form->findChildren<QWidget*>())
        if (IsTextControl(control) && !control->isHidden() && control->parentWidget() != form)
            Fit(control);
}
