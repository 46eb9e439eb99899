// TPrintSheet: a puzzle or a tour as a clean sheet for paper or a PDF: a
// title, the board in outline (the dark squares lightly shaded, holes
// filled, the end square framed), the given moves in bold and the other
// moves in plain figures, and a line saying what the sheet asks or shows.
// Painted on any device (a printer, a PDF writer, an image): sizes follow
// the page, not the screen.
#pragma once

#include "BoardRules.h"

#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

struct TPrintSheet {
    QString Title;        // "Knight's tour puzzle"
    QString Caption;      // the board: "6 by 6 board, 1 square blocked"
    QString Instruction;  // what to do, or what the tour is
    BoardRules::Board Shape;
    int32_t EndCell = -1;
    std::vector<int32_t> Numbers;  // by cell: a move's number, 0 none
    std::vector<int32_t> Givens;   // by cell: a given move, 0 none; drawn bold

    // The sheet on the page (device coordinates of the painter).
    void Paint(QPainter& painter, const QRectF& page) const;
    // Where Paint puts the board on that page, and one of its squares.
    QRectF BoardRect(const QRectF& page) const;
    QRectF SquareRect(const QRectF& page, int32_t row, int32_t column) const;
};
