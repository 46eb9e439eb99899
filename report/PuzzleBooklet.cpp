// The booklet's pages: a grid of slots, a puzzle or a solution in each.
#include "PuzzleBooklet.h"

#include "BookletWords.h"
#include "PuzzleCode.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace PuzzleBooklet {

namespace {

constexpr double Margin = 42;       // around the page
constexpr double TopLine = 26;      // the page's instruction or heading
constexpr double TitleLine = 30;    // the booklet's title, above it on the first page
constexpr double Heading = 18;      // above a board
constexpr double CodeLine = 16;     // below a board
constexpr double Gap = 14;          // between slots
constexpr double LeastSquare = 17;  // a square a pencil can still write in

struct Layout {
    int Across = 1, Down = 1;
    double Square = 0;
};

// The slots a page can take (the most first) and the square each leaves.
Layout LayoutFor(int32_t rows, int32_t columns, const Paper& paper)
{
    const Layout choices[] = {{2, 3, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}};
    Layout chosen;
    for (Layout l : choices) {
        const double slotWidth = (paper.Width - 2 * Margin - (l.Across - 1) * Gap) / l.Across;
        const double slotHeight = (paper.Height - 2 * Margin - TopLine - (l.Down - 1) * Gap) / l.Down;
        l.Square = std::min(slotWidth / columns, (slotHeight - Heading - CodeLine) / rows);
        chosen = l;
        if (l.Square >= LeastSquare)
            return l;
    }
    return chosen;  // one to a page, however small its squares
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A line of text at (x, y), its left end or its centre there, made smaller
// where it would run wider than `widest`.
void Text(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, bool centred,
          const char* face = "DejaVu Sans", double widest = 0)
{
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (widest > 0 && extents.x_advance > widest) {
        cairo_set_font_size(cr, size * widest / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    const double left = centred ? x - extents.width / 2 - extents.x_bearing : x;
    cairo_move_to(cr, left, centred ? y - extents.height / 2 - extents.y_bearing : y);
    cairo_show_text(cr, text.c_str());
}

// One board in its slot: `numbers` written in, the givens in bold.
void Board(cairo_t* cr, const Entry& entry, const std::vector<int32_t>& numbers, double left, double top, double square)
{
    const BoardRules::Board& shape = entry.Puzzle.Shape;
    const double size = square * (numbers.size() && shape.FreeSquares() >= 1000 ? 0.3 : 0.38);
    for (int32_t row = 0; row < shape.Rows; ++row)
        for (int32_t column = 0; column < shape.Columns; ++column) {
            const int32_t cell = row * shape.Columns + column;
            const double x = left + column * square, y = top + row * square;
            if (shape.IsBlocked(cell)) {
                cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
                cairo_rectangle(cr, x, y, square, square);
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 0.6);
            cairo_rectangle(cr, x, y, square, square);
            cairo_stroke(cr);
            const int32_t n = numbers[size_t(cell)];
            if (n > 0) {
                const bool given = entry.Puzzle.Numbers[size_t(cell)] > 0;
                Text(cr, std::to_string(n), x + square / 2, y + square / 2, size, given, true);
            }
        }
    cairo_set_line_width(cr, 1.6);
    cairo_rectangle(cr, left, top, shape.Columns * square, shape.Rows * square);
    cairo_stroke(cr);
}

}  // namespace

Entry EntryOf(const PuzzleSolver::Making& making, const std::string& grade, uint64_t seed)
{
    Entry entry;
    entry.Puzzle.Shape = making.Made.Shape;
    entry.Puzzle.Numbers = making.Made.Givens;
    entry.Solution = making.Solution;
    entry.Puzzle.Closed = making.Made.Closed;
    entry.Grade = grade;
    entry.Seed = seed;
    entry.Puzzle.Title = "puzzle of seed " + std::to_string(seed) + (grade.empty() ? std::string() : ", " + grade);
    return entry;
}

bool LanguageNamed(std::string_view language) { return BookletWords::Known(language); }

int PuzzlesAPage(int32_t rows, int32_t columns, const Paper& paper)
{
    const Layout l = LayoutFor(rows, columns, paper);
    return l.Across * l.Down;
}

bool Write(const std::vector<Entry>& entries, const Paper& paper, const Options& options, std::string& pdf,
           std::string& error)
{
    pdf.clear();
    if (entries.empty()) {
        error = "a booklet needs at least one puzzle";
        return false;
    }
    int32_t rows = 1, columns = 1;
    for (const Entry& e : entries) {
        rows = std::max(rows, e.Puzzle.Shape.Rows);
        columns = std::max(columns, e.Puzzle.Shape.Columns);
    }
    const Layout l = LayoutFor(rows, columns, paper);
    const int perPage = l.Across * l.Down;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &pdf, paper.Width, paper.Height);
    const std::string& language = options.Language;
    const std::string title = options.Title.empty() ? BookletWords::DefaultTitle(language) : options.Title;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    // The piece named where every puzzle has the same one.
    const BoardRules::Piece* piece = &entries.front().Puzzle.Shape.Mover;
    for (const Entry& e : entries)
        if (!(e.Puzzle.Shape.Mover == *piece))
            piece = nullptr;
    cairo_t* cr = cairo_create(surface);
    const double slotWidth = (paper.Width - 2 * Margin - (l.Across - 1) * Gap) / l.Across;
    const double slotHeight = (paper.Height - 2 * Margin - TopLine - (l.Down - 1) * Gap) / l.Down;
    const int pagesEach = int((entries.size() + size_t(perPage) - 1) / size_t(perPage));
    for (const bool solutions : {false, true})
        for (int page = 0; page < pagesEach; ++page) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            // The first page's title stands in its top margin, above the instruction.
            if (!solutions && page == 0 && !options.Title.empty())
                Text(cr, title, paper.Width / 2, Margin - TitleLine / 2, 16, true, true, "DejaVu Sans",
                     paper.Width - 2 * Margin);
            Text(cr, solutions ? BookletWords::Solutions(language) : BookletWords::Instruction(language, piece), Margin,
                 Margin + 12, solutions ? 14 : 10.5, solutions, false, "DejaVu Sans", paper.Width - 2 * Margin);
            for (int slot = 0; slot < perPage; ++slot) {
                const size_t at = size_t(page * perPage + slot);
                if (at >= entries.size())
                    break;
                const Entry& entry = entries[at];
                const BoardRules::Board& shape = entry.Puzzle.Shape;
                const double slotLeft = Margin + (slot % l.Across) * (slotWidth + Gap);
                const double slotTop = Margin + TopLine + (slot / l.Across) * (slotHeight + Gap);
                const double boardWidth = shape.Columns * l.Square;
                const double left = slotLeft + (slotWidth - boardWidth) / 2;
                const double top = slotTop + Heading;
                cairo_set_source_rgb(cr, 0, 0, 0);
                const double widest = slotLeft + slotWidth - left;
                const std::string heading = std::to_string(at + 1) + ". "
                    + BookletWords::Heading(language, shape, entry.Grade, entry.Puzzle.Closed);
                Text(cr, heading, left, top - 6, 10, true, false, "DejaVu Sans", widest);
                Board(cr, entry, solutions ? entry.Solution : entry.Puzzle.Numbers, left, top, l.Square);
                // The code and seed under the puzzle, or, left out there, under its solution.
                if (solutions != options.Codes)
                    Text(cr,
                         BookletWords::Code(language, PuzzleCode::Encode(entry.Puzzle)) + "  ("
                             + BookletWords::Seed(language, entry.Seed) + ")",
                         left, top + shape.Rows * l.Square + 12, 8, false, false, "DejaVu Sans Mono", widest);
            }
            char folio[32];
            std::snprintf(folio, sizeof folio, "%d", (solutions ? pagesEach : 0) + page + 1);
            Text(cr, folio, paper.Width / 2, paper.Height - Margin / 2, 9, false, true);
            cairo_show_page(cr);
        }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("the booklet could not be drawn: ") + cairo_status_to_string(status);
        pdf.clear();
        return false;
    }
    return true;
}

}  // namespace PuzzleBooklet
