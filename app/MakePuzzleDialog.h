// What Make a puzzle asks: the board (a size for the knight, the king's
// number snake or the wazir's, or the Board menu's own board with its piece,
// wrap and holes), the grade and the seed. The choices are kept in the
// settings; the seed offered is the one after the last used, so that asking
// again gives a new puzzle and a seed written down gives the same one back.
#pragma once

#include "BoardRules.h"
#include "PuzzleGrade.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QSpinBox;

class TMakePuzzleDialog : public QDialog {
    Q_OBJECT
public:
    TMakePuzzleDialog(const BoardRules::Board& windowBoard, QWidget* parent);

    BoardRules::Board Board() const;
    bool Graded() const;  // false: any grade, as few givens as one solution allows
    PuzzleGrade::Grade Grade() const;
    uint64_t Seed() const;
    // The choices into the settings, for the next time.
    void Keep() const;

    QSpinBox* Rows;
    QSpinBox* Columns;
    QComboBox* PieceChoice;
    QComboBox* GradeChoice;
    QSpinBox* SeedChoice;

private:
    void ShowWhatTheBoardAllows();

    const BoardRules::Board FWindowBoard;
};
