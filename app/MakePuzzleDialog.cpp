// The Make a puzzle dialog: a form of choices, kept in the settings.
#include "MakePuzzleDialog.h"

#include "SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The piece choices' keys in the settings, in the list's order.
const char* const PieceKeys[] = {"knight", "king", "wazir", "board"};
constexpr int BoardMenuPiece = 3;
const char* const GradeKeys[] = {"any", "easy", "medium", "hard"};
const char* const PatternKeys[] = {"none", "turn", "mirror"};

int IndexOf(const char* const* keys, int count, const QString& key)
{
    for (int i = 0; i < count; ++i)
        if (key == QLatin1String(keys[i]))
            return i;
    return 0;
}

}  // namespace

TMakePuzzleDialog::TMakePuzzleDialog(const BoardRules::Board& windowBoard, QWidget* parent, TPurpose purpose)
    : QDialog(parent), FWindowBoard(windowBoard)
{
    setObjectName(QStringLiteral("dlgMakePuzzle"));
    setWindowTitle(purpose == TPurpose::Booklet ? tr("Export booklet") : tr("Make a puzzle"));
    const TSettingsStore& settings = TSettingsStore::Shared();

    Rows = new QSpinBox(this);
    Columns = new QSpinBox(this);
    for (QSpinBox* side : {Rows, Columns})
        side->setRange(1, 40);
    // The size offered is the window's board's: a puzzle of the board the user is looking at.
    Rows->setValue(windowBoard.Rows);
    Columns->setValue(windowBoard.Columns);
    Rows->setAccessibleName(tr("Puzzle rows"));
    Columns->setAccessibleName(tr("Puzzle columns"));
    auto* size = new QHBoxLayout;
    size->addWidget(Rows);
    size->addWidget(new QLabel(tr("by"), this));
    size->addWidget(Columns);

    PieceChoice = new QComboBox(this);
    PieceChoice->addItem(tr("Knight"));
    PieceChoice->addItem(tr("King: a number snake, a step to any of the 8 neighbours"));
    PieceChoice->addItem(tr("Wazir: a step across or down"));
    PieceChoice->addItem(tr("The Board menu's board: its size, piece, wrap and holes"));
    PieceChoice->setAccessibleName(tr("Puzzle piece"));
    PieceChoice->setCurrentIndex(
        IndexOf(PieceKeys, 4, settings.Value(QStringLiteral("puzzle/piece"), QStringLiteral("knight")).toString()));
    const bool variant =
        !windowBoard.Mover.IsKnight() || windowBoard.Edges != BoardRules::Wrap::None || windowBoard.BlockedCount() > 0;
    if (variant)
        PieceChoice->setCurrentIndex(BoardMenuPiece);  // a board of its own piece, wrap or holes is offered as it is

    GradeChoice = new QComboBox(this);
    GradeChoice->addItem(tr("Any: as few givens as one solution allows"));
    GradeChoice->addItem(tr("Easy: forced steps alone solve it"));
    GradeChoice->addItem(tr("Medium: also a square only one move can fill"));
    GradeChoice->addItem(tr("Hard: neither of those steps solves it"));
    GradeChoice->setAccessibleName(tr("Puzzle grade"));
    GradeChoice->setCurrentIndex(
        IndexOf(GradeKeys, 4, settings.Value(QStringLiteral("puzzle/grade"), QStringLiteral("any")).toString()));

    SeedChoice = new QSpinBox(this);
    SeedChoice->setRange(1, 2'000'000'000);
    SeedChoice->setValue(std::min(settings.Value(QStringLiteral("puzzle/seed"), 0).toInt(), 1'999'999'999) + 1);
    SeedChoice->setAccessibleName(tr("Puzzle seed"));
    SeedChoice->setToolTip(tr("The same seed and choices make the same puzzle again."));

    PatternChoice = new QComboBox(this);
    PatternChoice->addItem(tr("None: the givens anywhere"));
    PatternChoice->addItem(tr("Half turn: the same turned about the centre"));
    PatternChoice->addItem(tr("Mirror: the same across the vertical middle"));
    PatternChoice->setAccessibleName(tr("Givens' symmetry"));
    PatternChoice->setCurrentIndex(
        IndexOf(PatternKeys, 3, settings.Value(QStringLiteral("puzzle/symmetry"), QStringLiteral("none")).toString()));
    EndsChoice = new QCheckBox(tr("The first and last &moves given"), this);
    EndsChoice->setChecked(settings.Value(QStringLiteral("puzzle/ends"), false).toBool());
    ClosedChoice = new QCheckBox(tr("A c&losed tour, the only closed one"), this);
    ClosedChoice->setChecked(settings.Value(QStringLiteral("puzzle/closed"), false).toBool());

    auto* form = new QFormLayout;
    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    sizeLabel->setBuddy(Rows);  // a row of two spin boxes: its key goes to the first
    form->addRow(sizeLabel, size);
    form->addRow(tr("&Piece:"), PieceChoice);
    form->addRow(tr("&Grade:"), GradeChoice);
    form->addRow(tr("S&ymmetry:"), PatternChoice);
    form->addRow(QString(), EndsChoice);
    form->addRow(QString(), ClosedChoice);
    form->addRow(tr("S&eed:"), SeedChoice);
    if (purpose == TPurpose::Booklet) {
        CountChoice = new QSpinBox(this);
        CountChoice->setRange(1, 100);
        CountChoice->setValue(settings.Value(QStringLiteral("puzzle/count"), 8).toInt());
        CountChoice->setAccessibleName(tr("Puzzles in the booklet"));
        form->addRow(tr("P&uzzles:"), CountChoice);
        TitleChoice = new QLineEdit(settings.Value(QStringLiteral("booklet/title")).toString(), this);
        TitleChoice->setMaxLength(200);
        TitleChoice->setPlaceholderText(tr("Knight's tour puzzles"));
        TitleChoice->setAccessibleName(tr("Booklet title"));
        form->addRow(tr("&Title:"), TitleChoice);
        CodesChoice = new QCheckBox(tr("C&odes and seeds under the puzzles (else beside the solutions)"), this);
        CodesChoice->setChecked(settings.Value(QStringLiteral("booklet/codes"), true).toBool());
        form->addRow(QString(), CodesChoice);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(purpose == TPurpose::Booklet ? tr("&Export") : tr("&Make"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(PieceChoice, &QComboBox::currentIndexChanged, this, [this] { ShowWhatTheBoardAllows(); });
    ShowWhatTheBoardAllows();
}

// The Board menu's board brings its own size.
void TMakePuzzleDialog::ShowWhatTheBoardAllows()
{
    const bool own = PieceChoice->currentIndex() == BoardMenuPiece;
    Rows->setEnabled(!own);
    Columns->setEnabled(!own);
    if (own) {
        Rows->setValue(FWindowBoard.Rows);
        Columns->setValue(FWindowBoard.Columns);
    }
}

BoardRules::Board TMakePuzzleDialog::Board() const
{
    if (PieceChoice->currentIndex() == BoardMenuPiece)
        return FWindowBoard;
    BoardRules::Board board(Rows->value(), Columns->value());
    board.Mover = BoardRules::Piece::Named(PieceKeys[PieceChoice->currentIndex()]);
    return board;
}

bool TMakePuzzleDialog::Graded() const { return GradeChoice->currentIndex() > 0; }

PuzzleGrade::Grade TMakePuzzleDialog::Grade() const
{
    return GradeChoice->currentIndex() == 1 ? PuzzleGrade::Grade::Easy
        : GradeChoice->currentIndex() == 2  ? PuzzleGrade::Grade::Medium
                                            : PuzzleGrade::Grade::Hard;
}

uint64_t TMakePuzzleDialog::Seed() const { return uint64_t(SeedChoice->value()); }

int TMakePuzzleDialog::Count() const { return CountChoice ? CountChoice->value() : 1; }

PuzzleSolver::MakingChoices TMakePuzzleDialog::Choices() const
{
    PuzzleSolver::MakingChoices choices;
    PuzzleSolver::SymmetryNamed(PatternKeys[PatternChoice->currentIndex()], choices.Pattern);
    choices.WithEnds = EndsChoice->isChecked();
    choices.Closed = ClosedChoice->isChecked();
    return choices;
}

QString TMakePuzzleDialog::BookletTitle() const { return TitleChoice ? TitleChoice->text().trimmed() : QString(); }

bool TMakePuzzleDialog::BookletCodes() const { return !CodesChoice || CodesChoice->isChecked(); }

void TMakePuzzleDialog::Keep() const
{
    TSettingsStore& settings = TSettingsStore::Shared();
    settings.SetValue(QStringLiteral("puzzle/piece"), QLatin1String(PieceKeys[PieceChoice->currentIndex()]));
    settings.SetValue(QStringLiteral("puzzle/grade"), QLatin1String(GradeKeys[GradeChoice->currentIndex()]));
    // The last seed used: a booklet's last puzzle's.
    settings.SetValue(QStringLiteral("puzzle/seed"), SeedChoice->value() + Count() - 1);
    settings.SetValue(QStringLiteral("puzzle/symmetry"), QLatin1String(PatternKeys[PatternChoice->currentIndex()]));
    settings.SetValue(QStringLiteral("puzzle/ends"), EndsChoice->isChecked());
    settings.SetValue(QStringLiteral("puzzle/closed"), ClosedChoice->isChecked());
    if (CountChoice) {
        settings.SetValue(QStringLiteral("puzzle/count"), CountChoice->value());
        settings.SetValue(QStringLiteral("booklet/title"), TitleChoice->text().trimmed());
        settings.SetValue(QStringLiteral("booklet/codes"), CodesChoice->isChecked());
    }
}
