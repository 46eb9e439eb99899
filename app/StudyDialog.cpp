// The rule study in the window: its choices, its run in the background and its pictures.
#include "StudyDialog.h"

#include "BackgroundWork.h"
#include "Dialogs.h"
#include "FileCommands.h"
#include "WindowHost.h"
#include "SafeFile.h"
#include "StudyReport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QColor RuleColours[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x2e, 0x86, 0xc1), QColor(0x27, 0xae, 0x60),
                              QColor(0x8e, 0x44, 0xad), QColor(0xd3, 0x8b, 0x0b)};
static_assert(std::size(RuleColours) == std::size(RuleStudy::Rules));

// Of the starts that can have a tour (random ties: of the trials).
double Share(const RuleStudy::SizeResult& s)
{
    const int64_t of = s.Walked == RuleStudy::Rule::Random ? s.Starts : s.Possible;
    return of > 0 ? double(s.Completed) / double(of) : 0;
}

}  // namespace

const QColor TStudyBoard::Finished(0x8f, 0xd1, 0x9e);
const QColor TStudyBoard::Stopped(0xe6, 0x8a, 0x80);
const QColor TStudyBoard::Impossible(0xc8, 0xc8, 0xc8);

TStudyDialog::TStudyDialog(TWindowHost& window) : QDialog(window.Widget()), FWindow(window)
{
    setObjectName(QStringLiteral("dlgStudy"));
    setWindowTitle(tr("Study the rule"));
    auto* choices = new QFormLayout;
    auto* sizes = new QHBoxLayout;
    FFrom = new QSpinBox(this);
    FTo = new QSpinBox(this);
    for (QSpinBox* side : {FFrom, FTo})
        side->setRange(5, 400);
    FFrom->setValue(5);
    FTo->setValue(40);
    FFrom->setAccessibleName(tr("Smallest board side"));
    FTo->setAccessibleName(tr("Largest board side"));
    sizes->addWidget(FFrom);
    sizes->addWidget(new QLabel(tr("to"), this));
    sizes->addWidget(FTo);
    choices->addRow(tr("Boards n by n, n from"), sizes);
    auto* rules = new QHBoxLayout;
    for (const RuleStudy::Rule rule : RuleStudy::Rules) {
        auto* box = new QCheckBox(RuleText(rule), this);
        box->setChecked(rule == RuleStudy::Rule::Heuristic);
        FRules.push_back(box);
        rules->addWidget(box);
    }
    choices->addRow(tr("Rules:"), rules);
    FTrials = new QSpinBox(this);
    FTrials->setRange(1, 100000);
    FTrials->setValue(100);
    FTrials->setAccessibleName(tr("Random trials a board"));
    FFromCorner = new QCheckBox(tr("from the corner"), this);
    FFromCorner->setChecked(true);
    auto* random = new QHBoxLayout;
    random->addWidget(FTrials);
    random->addWidget(FFromCorner);
    choices->addRow(tr("Random ties: trials a board"), random);

    FPlot = new TStudyPlot(this);
    FPlot->setAccessibleName(tr("Success against board size"));
    FBoard = new TStudyBoard(this);
    FBoard->setAccessibleName(tr("Starts of the board shown"));
    FSummary = new QLabel(this);
    FSummary->setWordWrap(true);
    FSummary->setObjectName(QStringLiteral("lblStudySummary"));
    auto* buttons = new QHBoxLayout;
    FStudy = new QPushButton(tr("&Study"), this);
    FStudy->setDefault(true);
    FExport = new QPushButton(tr("&Export..."), this);
    FExport->setEnabled(false);
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addStretch(1);
    buttons->addWidget(FStudy);
    buttons->addWidget(FExport);
    buttons->addWidget(close);
    FBoardCaption = new QLabel(tr("A click on a size of the plot shows its starts; a click on a start plays the search "
                                  "from it."),
                               this);
    FBoardCaption->setWordWrap(true);
    // What the start map's colours mean, in the map's own colours.
    const auto swatch = [](const QColor& colour) {
        return QStringLiteral("<span style=\"color:%1\">\u25A0</span>").arg(colour.name());
    };
    auto* legend = new QLabel(
        tr("%1 a tour from here, %2 the rule stops, %3 no tour from here")
            .arg(swatch(TStudyBoard::Finished), swatch(TStudyBoard::Stopped), swatch(TStudyBoard::Impossible)),
        this);
    legend->setObjectName(QStringLiteral("lblStartColours"));
    legend->setWordWrap(true);
    auto* boardColumn = new QVBoxLayout;
    boardColumn->addWidget(FBoard, 1);
    boardColumn->addWidget(legend);
    boardColumn->addWidget(FBoardCaption);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(FPlot, 2);
    pictures->addLayout(boardColumn, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(choices);
    column->addLayout(pictures, 1);
    column->addWidget(FSummary);
    column->addLayout(buttons);

    connect(FStudy, &QPushButton::clicked, this, &TStudyDialog::StartStudy);
    connect(FExport, &QPushButton::clicked, this, &TStudyDialog::Export);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(FPlot, &TStudyPlot::SizeChosen, this, [this](int side) {
        for (const RuleStudy::SizeResult& s : FAnswer.Sizes)
            if (s.Rows == side && !s.ByStart.empty()) {
                ShowBoard(side, s.Walked);
                return;
            }
    });
    connect(FBoard, &TStudyBoard::StartChosen, this, &TStudyDialog::PlayFrom);
}

void TStudyDialog::SetSizes(int from, int to)
{
    FFrom->setValue(from);
    FTo->setValue(to);
}

void TStudyDialog::SetRules(const std::vector<RuleStudy::Rule>& rules)
{
    for (size_t i = 0; i < FRules.size(); ++i)
        FRules[i]->setChecked(std::find(rules.begin(), rules.end(), RuleStudy::Rules[i]) != rules.end());
}

TBackgroundWork* TStudyDialog::Work() const { return FWork; }

void TStudyDialog::StartStudy()
{
    if (FWork)
        return;
    RuleStudy::Question q;
    q.From = std::min(FFrom->value(), FTo->value());
    q.To = std::max(FFrom->value(), FTo->value());
    q.Walk.clear();
    for (size_t i = 0; i < FRules.size(); ++i)
        if (FRules[i]->isChecked())
            q.Walk.push_back(RuleStudy::Rules[i]);
    if (q.Walk.empty()) {
        FSummary->setText(tr("Choose a rule to study."));
        return;
    }
    q.Trials = FTrials->value();
    q.FromCorner = FFromCorner->isChecked();
    auto answer = std::make_shared<RuleStudy::Answer>();
    FStudy->setEnabled(false);
    FSummary->setText(tr("Walking..."));
    FWork = new TBackgroundWork(
        this, tr("Study the rule"), tr("Walking the rules on the boards %1 to %2").arg(q.From).arg(q.To),
        [q, answer](const volatile std::sig_atomic_t* cancel, TBackgroundWork::TProgress& progress) mutable {
            q.Interrupt = cancel;
            q.Progress = [&progress](int64_t done, int64_t total) {
                progress.Total = total;
                progress.Done = done;
            };
            *answer = RuleStudy::Study(q);
        },
        [this, answer](bool cancelled) {
            FStudy->setEnabled(true);
            if (cancelled || answer->Interrupted) {
                FSummary->setText(tr("The study was cancelled."));
                return;
            }
            FAnswer = std::move(*answer);
            FPlot->Show(&FAnswer);
            FExport->setEnabled(true);
            const RuleStudy::SizeResult* shown = nullptr;
            for (const RuleStudy::SizeResult& s : FAnswer.Sizes)
                if (!s.ByStart.empty() && (!shown || s.Rows <= 8))
                    shown = &s;
            if (shown)
                ShowBoard(shown->Rows, shown->Walked);
            QStringList summary;
            for (const StudyReport::Largest& l : StudyReport::LargestByRule(FAnswer)) {
                const QString side = l.Side > 0 ? QString::number(l.Side) : tr("none");
                summary << (l.FromCorner ? tr("Largest n completed from the corner, %1: %2")
                                         : tr("Largest n completed from every start that has a tour, %1: %2"))
                               .arg(RuleText(l.Walked), side);
            }
            FSummary->setText(summary.join(QLatin1Char('\n')));
        });
}

QString TStudyDialog::RuleText(RuleStudy::Rule rule)
{
    // The rules as knights-solve --rule names them, in the window's language.
    switch (rule) {
    case RuleStudy::Rule::Heuristic: return tr("heuristic");
    case RuleStudy::Rule::Warnsdorff: return tr("Warnsdorff");
    case RuleStudy::Rule::Random: return tr("random");
    case RuleStudy::Rule::Pohl: return tr("Pohl");
    case RuleStudy::Rule::SquirrelCull: return tr("squirrel-cull");
    }
    return {};
}

void TStudyDialog::ShowBoard(int side, RuleStudy::Rule rule)
{
    for (const RuleStudy::SizeResult& s : FAnswer.Sizes)
        if (s.Rows == side && s.Columns == side && s.Walked == rule) {
            FBoard->Show(&s);
            FPlot->Mark(side);
            const QString caption = tr("%1 by %1, %2: a tour from %3 of the %4 starts that can have one")
                                        .arg(side)
                                        .arg(RuleText(rule))
                                        .arg(s.Completed)
                                        .arg(s.Possible);
            FBoard->setAccessibleDescription(caption);
            FBoardCaption->setText(caption);
            return;
        }
}

void TStudyDialog::PlayFrom(int side, int32_t start)
{
    // The window's own search from that square: its first descent is the
    // heuristic rule's walk.
    // The board of that size is a new document: unsaved work is asked about first.
    if (side > FWindow.spnRows->maximum())
        return;
    FWindow.Parts().Files->ConfirmLosingWork([this, side, start] {
        FWindow.Parts().Files->NewDocument(BoardRules::Board(side, side));
        FWindow.spnStartRow->setValue(start / side + 1);
        FWindow.spnStartColumn->setValue(start % side + 1);
        FWindow.rbHeuristics2->setChecked(true);
        FWindow.Widget()->activateWindow();
        FWindow.btnPlay->click();
    });
}

void TStudyDialog::Export()
{
    Dialogs::AskSaveName(this, tr("Export"), FWindow.Parts().Files->StartFolder() + QStringLiteral("/rule-study.svg"),
                         tr("SVG pictures (*.svg);;PNG pictures (*.png);;CSV tables (*.csv)"),
                         [this](const QString& path) { ExportPath(path); });
}

bool TStudyDialog::ExportPath(const QString& path)
{
    std::string bytes;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv")) {
        bytes = StudyReport::Csv(FAnswer);
    } else if (suffix == QLatin1String("png")) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        FPlot->grab().save(&buffer, "PNG");
        bytes = png.toStdString();
    } else {
        bytes = StudyReport::Svg(FAnswer);
    }
    std::string error;
    if (SafeFile::WriteAll(QFile::encodeName(path).toStdString(), bytes, SafeFile::Replace::Allowed, error,
                           SafeFile::Links::Follow, SafeFile::Readers::DoNotWait)
        != SafeFile::Status::Ok) {
        Dialogs::Tell(this, QMessageBox::Warning, tr("Export"), QString::fromStdString(error));
        return false;
    }
    FSummary->setText(tr("Exported %1.").arg(QFileInfo(path).fileName()));
    return true;
}

// ---- The plot ----

TStudyPlot::TStudyPlot(QWidget* parent) : QWidget(parent) { setMinimumSize(320, 180); }

void TStudyPlot::Show(const RuleStudy::Answer* answer)
{
    FAnswer = answer;
    FFrom = 1 << 30;
    FTo = 0;
    for (const RuleStudy::SizeResult& s : answer->Sizes) {
        FFrom = std::min(FFrom, s.Rows);
        FTo = std::max(FTo, s.Rows);
    }
    update();
}

const QColor TStudyPlot::MarkColour(0x6c, 0x5c, 0xe7);

void TStudyPlot::Mark(int side)
{
    FMarked = side;
    update();
}

// The room of the lines: the percentages and their caption on the left,
// the names of the rules on the right, the sizes and their caption below.
QRectF TStudyPlot::Area() const { return QRectF(62, 10, width() - 72 - 90, height() - 56); }

double TStudyPlot::XOf(int n) const
{
    const QRectF area = Area();
    return area.left() + area.width() * (n - FFrom) / std::max(1, FTo - FFrom);
}

std::vector<int> TStudyPlot::Ticks(int from, int to)
{
    const std::vector<int32_t> sizes = StudyReport::RoundSizes(from, to);  // as the SVG labels them
    return {sizes.begin(), sizes.end()};
}

void TStudyPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRectF area = Area();
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = area.bottom() - area.height() * percent / 100.0;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(18, y - 8, area.left() - 22, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(percent));
        painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    }
    // The axes' captions: what is plotted against what.
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), height() - 20, area.width(), 18), Qt::AlignCenter,
                     tr("Board side n (n by n boards)"));
    painter.save();
    painter.translate(12, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -9, area.height(), 18), Qt::AlignCenter, tr("Tours completed"));
    painter.restore();
    if (!FAnswer || FTo < FFrom)
        return;
    for (const int n : Ticks(FFrom, FTo))
        painter.drawText(QRectF(XOf(n) - 20, area.bottom() + 4, 40, 16), Qt::AlignCenter, QString::number(n));
    if (FMarked >= FFrom && FMarked <= FTo) {
        painter.setPen(QPen(MarkColour, 2, Qt::DashLine));
        painter.drawLine(QPointF(XOf(FMarked), area.top()), QPointF(XOf(FMarked), area.bottom()));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    int index = 0;
    for (const RuleStudy::Rule rule : RuleStudy::Rules) {
        QPolygonF line;
        for (const RuleStudy::SizeResult& s : FAnswer->Sizes)
            if (s.Walked == rule && s.Rows == s.Columns)
                line << QPointF(XOf(s.Rows), area.bottom() - area.height() * Share(s));
        if (line.isEmpty())
            continue;
        const QColor colour = RuleColours[int(rule)];
        painter.setPen(QPen(colour, 2));
        painter.drawPolyline(line);
        const QPointF legend(area.right() + 10, area.top() + 8 + 16 * index++);
        painter.drawLine(legend, legend + QPointF(16, 0));
        painter.setPen(Qt::black);
        painter.drawText(legend + QPointF(20, 4), TStudyDialog::RuleText(rule));
    }
}

void TStudyPlot::mousePressEvent(QMouseEvent* event)
{
    const QRectF area = Area();
    if (!FAnswer || FTo < FFrom || area.width() <= 0)
        return;
    const double at = (event->position().x() - area.left()) / area.width();
    emit SizeChosen(std::clamp(int(std::lround(FFrom + at * (FTo - FFrom))), FFrom, FTo));
}

// ---- The board of one size ----

TStudyBoard::TStudyBoard(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 160); }

void TStudyBoard::Show(const RuleStudy::SizeResult* size)
{
    FSize = size;
    update();
}

QRect TStudyBoard::SquareRect(int32_t cell) const
{
    if (!FSize)
        return {};
    const int side = std::max(1, std::min(width(), height()) / FSize->Columns);
    return QRect(cell % FSize->Columns * side, cell / FSize->Columns * side, side, side);
}

void TStudyBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FSize || FSize->ByStart.empty())
        return;
    const int32_t columns = FSize->Columns;
    // A tour alternates colours: on an odd board only the corners' colour can start one.
    const bool odd = (int64_t(FSize->Rows) * columns) % 2 == 1;
    for (int32_t cell = 0; cell < FSize->Rows * columns; ++cell) {
        const bool possible = !odd || (cell / columns + cell % columns) % 2 == 0;
        const QColor colour = FSize->ByStart[size_t(cell)] ? Finished : possible ? Stopped : Impossible;
        painter.fillRect(SquareRect(cell), colour);
        painter.setPen(QColor(255, 255, 255, 120));
        painter.drawRect(SquareRect(cell).adjusted(0, 0, -1, -1));
    }
}

void TStudyBoard::mousePressEvent(QMouseEvent* event)
{
    if (!FSize)
        return;
    for (int32_t cell = 0; cell < FSize->Rows * FSize->Columns; ++cell)
        if (SquareRect(cell).contains(event->position().toPoint())) {
            emit StartChosen(FSize->Rows, cell);
            return;
        }
}
