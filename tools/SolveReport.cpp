// The three report formats of knights-solve.
#include "SolveReport.h"

#include <algorithm>
#include <cstdio>

namespace {

// The pattern must hold exactly one %lld, since the value is passed on as a long long and snprintf
// cannot check the match.
std::string Format(const char* pattern, long long value)
{
    char line[96];
    std::snprintf(line, sizeof line, pattern, value);
    return line;
}

std::string PartialMark(const SolveReport& r) { return r.Partial ? " (partial)" : ""; }

} // namespace

// A count gives two lines joined by a newline and a search gives one. The last line has no newline
// of its own, so TextReport adds it and SvgReport cuts the text at the first.
std::string OutcomeLine(const SolveReport& r)
{
    // Tested before Closed, so a count of closed tours still reports its totals.
    if (r.Options.Count)
        return "Tours: " + std::to_string(r.Tours) + PartialMark(r) + "\nPlacements: " + std::to_string(r.Placements)
            + PartialMark(r);
    if (r.Options.Closed)
        return Format(r.Found ? "Closed tour found in %lld moves." : "No closed tour found after %lld moves.", r.Placements);
    return Format(r.Found ? "Tour found in %lld moves." : "No tour found after %lld moves.", r.Placements);
}

std::string TextReport(const SolveReport& r)
{
    std::string text = OutcomeLine(r) + "\n";
    // A count has no grid, so this return must come before the loops that index it.
    if (r.Options.Quiet || r.Options.Count)
        return text;
    for (int32_t row = 0; row < r.Options.Rows; ++row) {
        for (int32_t column = 0; column < r.Options.Columns; ++column) {
            if (column > 0)
                text += ' ';
            // The grid is row by row: with 5 columns, row 2, column 3 is entry 13. Free squares
            // print as -1.
            text += std::to_string(r.Grid[size_t(row) * r.Options.Columns + column]);
        }
        text += '\n';
    }
    return text;
}

std::string JsonReport(const SolveReport& r)
{
    const SolveOptions& o = r.Options;
    std::string json = "{\n";
    json += "  \"rows\": " + std::to_string(o.Rows) + ",\n";
    json += "  \"columns\": " + std::to_string(o.Columns) + ",\n";
    // The start has two forms, the string "all" or an object with row and column, and a reader of
    // the JSON must accept both.
    json += o.AllStarts ? std::string("  \"start\": \"all\",\n")
                        : "  \"start\": {\"row\": " + std::to_string(o.StartRow) + ", \"column\": "
            + std::to_string(o.StartColumn) + "},\n";
    json += std::string("  \"policy\": \"") + (o.Heuristics ? "heuristics" : "static") + "\",\n";
    json += std::string("  \"closed\": ") + (o.Closed ? "true" : "false") + ",\n";
    // A count closes the object itself and leaves out the grid, which is filled by a search.
    if (o.Count) {
        json += "  \"mode\": \"count\",\n";
        json += std::string("  \"outcome\": \"") + (r.Partial ? "partial" : "complete") + "\",\n";
        json += "  \"tours\": " + std::to_string(r.Tours) + ",\n";
        json += "  \"placements\": " + std::to_string(r.Placements) + "\n}\n";
        return json;
    }
    json += "  \"mode\": \"search\",\n";
    // Found is tested first, so a tour counts as found even if Partial is set. "no tour" is left
    // for a search that was neither successful nor stopped.
    json += std::string("  \"outcome\": \"") + (r.Found ? "tour found" : r.Partial ? "stopped" : "no tour") + "\",\n";
    json += "  \"placements\": " + std::to_string(r.Placements) + ",\n";
    json += "  \"grid\": [";
    for (int32_t row = 0; row < o.Rows; ++row) {
        // The comma goes before each row but the first, because JSON allows none after the last.
        json += row ? ",\n    [" : "\n    [";
        for (int32_t column = 0; column < o.Columns; ++column) {
            if (column)
                json += ", ";
            json += std::to_string(r.Grid[size_t(row) * o.Columns + column]);
        }
        json += "]";
    }
    json += "\n  ]\n}\n";
    return json;
}

std::string SvgReport(const SolveReport& r)
{
    const SolveOptions& o = r.Options;
    // 40-pixel squares as in the window, smaller on large boards.
    const int32_t side = std::max(4, std::min(40, 2400 / std::max(o.Rows, o.Columns)));
    // An 8 x 8 board has 40-pixel squares and is 320 wide; with 100 columns they are 24. From 601
    // squares a side the lower limit of 4 holds, and the picture grows past 2400.
    const int32_t width = o.Columns * side, height = o.Rows * side;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\""
        + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">\n";
    // A count's outcome has two lines and the title takes the first. Without a newline, find gives
    // npos and substr keeps the whole text.
    svg += "  <title>" + OutcomeLine(r).substr(0, OutcomeLine(r).find('\n')) + "</title>\n";
    svg += "  <g id=\"board\" shape-rendering=\"crispEdges\">\n";
    // One light rectangle covers the board, so the loop below adds just the darker squares. Row 0
    // starts at column 1, which leaves the top left square light.
    svg += "    <rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"#ebebeb\"/>\n";
    for (int32_t row = 0; row < o.Rows; ++row)
        for (int32_t column = (row + 1) % 2; column < o.Columns; column += 2)
            svg += "    <rect x=\"" + std::to_string(column * side) + "\" y=\"" + std::to_string(row * side) + "\" width=\""
                + std::to_string(side) + "\" height=\"" + std::to_string(side) + "\" fill=\"#8dc3fc\"/>\n";
    svg += "  </g>\n";

    // The path through the square centres in move order.
    std::vector<int32_t> cellOfMove;
    if (!r.Grid.empty()) {
        const int32_t last = *std::max_element(r.Grid.begin(), r.Grid.end());
        // Indexed by move number, with entry 0 unused. A grid of nothing but -1 gives size 1, and
        // then no path is drawn; a number missing from the grid stays -1 and is skipped.
        cellOfMove.assign(size_t(std::max(0, last)) + 1, -1);
        for (size_t cell = 0; cell < r.Grid.size(); ++cell)
            if (r.Grid[cell] > 0)
                cellOfMove[size_t(r.Grid[cell])] = int32_t(cell);
    }
    // Gives "x,y", the form polyline points need; the circles below split it at the comma. With 5
    // columns and 40-pixel squares, cell 7 is row 1, column 2, so "100,60".
    auto centre = [&](int32_t cell) {
        return std::to_string((cell % o.Columns) * side + side / 2) + "," + std::to_string((cell / o.Columns) * side + side / 2);
    };
    if (cellOfMove.size() > 1) {
        svg += "  <polyline id=\"path\" fill=\"none\" stroke=\"#202020\" stroke-width=\"" + std::to_string(std::max(1, side / 16))
            + "\" stroke-linejoin=\"round\" points=\"";
        for (size_t move = 1; move < cellOfMove.size(); ++move)
            if (cellOfMove[move] >= 0)
                svg += (move > 1 ? " " : "") + centre(cellOfMove[move]);
        svg += "\"/>\n";
        const std::string radius = std::to_string(std::max(2, side / 5));
        // The list ends at the highest move number in the grid, so the end mark stands on the last
        // move made even when the path does not fill the board.
        const std::string start = centre(cellOfMove[1]), end = centre(cellOfMove.back());
        svg += "  <circle id=\"start\" cx=\"" + start.substr(0, start.find(',')) + "\" cy=\"" + start.substr(start.find(',') + 1)
            + "\" r=\"" + radius + "\" fill=\"#2e8b3a\"/>\n";
        svg += "  <circle id=\"end\" cx=\"" + end.substr(0, end.find(',')) + "\" cy=\"" + end.substr(end.find(',') + 1)
            + "\" r=\"" + radius + "\" fill=\"#c0392b\"/>\n";
    }
    // Move numbers, small, where the squares are large enough to read them.
    if (side >= 12 && !r.Grid.empty()) {
        // Squares reach 12 pixels on boards up to 200 squares a side, where the digits are 3 high.
        // Text is placed by its baseline, hence the font size added to y.
        svg += "  <g id=\"moves\" font-family=\"sans-serif\" font-size=\"" + std::to_string(side / 4) + "\" fill=\"#000000\">\n";
        for (size_t cell = 0; cell < r.Grid.size(); ++cell)
            if (r.Grid[cell] > 0)
                svg += "    <text x=\"" + std::to_string(int32_t(cell % size_t(o.Columns)) * side + 2) + "\" y=\""
                    + std::to_string(int32_t(cell / size_t(o.Columns)) * side + side / 4 + 1) + "\">"
                    + std::to_string(r.Grid[cell]) + "</text>\n";
        svg += "  </g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
