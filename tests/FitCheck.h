// What the fit tests check of a form's panels: every text fits its control
// and lies within its panel, and no two controls overlap.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <initializer_list>

// A word-wrapped label shows all of its text within its own rectangle.
inline bool TextFitsLabel(const QLabel* label)
{
    const QRect room = label->contentsRect();
    // Wraps at the width of `room` but is not cut off at its height, so text with too many lines
    // comes back taller than `room`.
    const QRect needed =
        label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
    // The width can still be exceeded when a single word is wider than the label, since wrapping
    // breaks only between words.
    return needed.height() <= room.height() && needed.width() <= room.width();
}

// Returns one message per fault, and an empty list when none is found. The panels must be on
// screen: children of an unshown window count as invisible and would be skipped.
inline QStringList TextFitFaults(std::initializer_list<QWidget*> panels)
{
    QStringList faults;
    for (QWidget* panel : panels) {
        // Direct children only, because their geometries share the panel's coordinates and can be
        // compared with each other.
        const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (!control->isVisible())
                continue;
            const bool hasText = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
            if (hasText && !qobject_cast<QToolButton*>(control)) {
                const QSize wanted = control->sizeHint();
                if (wanted.width() > control->width() || wanted.height() > control->height())
                    faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                                  .arg(control->objectName())
                                  .arg(wanted.width())
                                  .arg(wanted.height())
                                  .arg(control->width())
                                  .arg(control->height());
                // Both rectangles are in panel coordinates; a control flush with the edge still
                // counts as inside.
                if (!panel->contentsRect().contains(control->geometry()))
                    faults << control->objectName() + QStringLiteral(" runs out of its panel");
            }
            // Controls without text are compared too. Ordering by address reports a pair once, not
            // twice. Touching is no overlap: at x 0 with width 10 a control covers 0 to 9, so a
            // neighbour may start at 10.
            for (QWidget* other : controls)
                if (other != control && other->isVisible() && control < other
                    && control->geometry().intersects(other->geometry()))
                    faults << control->objectName() + QStringLiteral(" overlaps ") + other->objectName();
        }
    }
    return faults;
}
