// What Make a puzzle asks: the board (a size for the knight, the king's
// number snake or the wazir's, or the Board menu's own board with its piece,
// wrap and holes), the grade, the givens' pattern (symmetric, the ends
// given), closed or open, and the seed. The size offered is the window's
// board's (and a board with its own piece, wrap or holes is offered as it
// is); the other choices are kept in the settings; the seed offered is the one after the last used, so that asking
// again gives a new puzzle and a seed written down gives the same one back.
// For a booklet it asks how many puzzles too (seeds one after another),
// its title and whether the codes stand under the puzzles.
#pragma once

#include "BoardRules.h"
#include "PuzzleGrade.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class TMakePuzzleDialog : public QDialog {
    Q_OBJECT
public:
    enum class TPurpose { Puzzle, Booklet };
    TMakePuzzleDialog(const BoardRules::Board& windowBoard, QWidget* parent, TPurpose purpose = TPurpose::Puzzle);

    BoardRules::Board Board() const;
    bool Graded() const;  // false: any grade, as few givens as one solution allows
    PuzzleGrade::Grade Grade() const;
    uint64_t Seed() const;
    int Count() const;  // the booklet's puzzles; 1 for a puzzle
    PuzzleSolver::MakingChoices Choices() const;
    QString BookletTitle() const;  // empty: the booklet's own
    bool BookletCodes() const;
    // The choices into the settings, for the next time.
    void Keep() const;

    QSpinBox* Rows;
    QSpinBox* Columns;
    QComboBox* PieceChoice;
    QComboBox* GradeChoice;
    QSpinBox* SeedChoice;
    QComboBox* PatternChoice;
    QCheckBox* EndsChoice;
    QCheckBox* ClosedChoice;
    QSpinBox* CountChoice = nullptr;  // a booklet's only, as the two below
    QLineEdit* TitleChoice = nullptr;
    QCheckBox* CodesChoice = nullptr;

private:
    void ShowWhatTheBoardAllows();

    const BoardRules::Board FWindowBoard;
};
