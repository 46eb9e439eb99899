// The rule study's text, CSV and SVG.
#include "StudyReport.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace StudyReport {

namespace {

// Of the starts that can have a tour (random ties: of the trials, whatever their starts).
double Share(const RuleStudy::SizeResult& s)
{
    const int64_t of = s.Walked == RuleStudy::Rule::Random ? s.Starts : s.Possible;
    return of > 0 ? 100.0 * double(s.Completed) / double(of) : 0;
}

std::string Name(RuleStudy::Rule rule) { return std::string(RuleStudy::RuleName(rule)); }

}  // namespace

std::string Text(const RuleStudy::Answer& answer)
{
    std::string text = answer.Interrupted ? "Interrupted: the boards not reached are left out.\n" : "";
    char line[160];
    std::snprintf(line, sizeof line, "%-11s %-10s %9s %9s %9s %9s %8s\n", "board", "rule", "walks", "possible",
                  "tours", "closed", "share");
    text += line;
    for (const RuleStudy::SizeResult& s : answer.Sizes) {
        if (answer.Interrupted && s.Completed == 0 && s.Starts > 0 && s.ByStart.empty())
            continue;
        const std::string board = std::to_string(s.Rows) + " by " + std::to_string(s.Columns);
        const std::string possible = s.Walked == RuleStudy::Rule::Random ? "-" : std::to_string(s.Possible);
        std::snprintf(line, sizeof line, "%-11s %-10s %9lld %9s %9lld %9lld %7.1f%%\n", board.c_str(),
                      Name(s.Walked).c_str(), static_cast<long long>(s.Starts), possible.c_str(),
                      static_cast<long long>(s.Completed), static_cast<long long>(s.Closed), Share(s));
        text += line;
    }
    return text + LargestAllStarts(answer);
}

std::string Csv(const RuleStudy::Answer& answer)
{
    std::string csv = "rows,columns,rule,starts,completed,closed,trials,successes,possible\n";
    for (const RuleStudy::SizeResult& s : answer.Sizes) {
        const bool random = s.Walked == RuleStudy::Rule::Random;
        csv += std::to_string(s.Rows) + "," + std::to_string(s.Columns) + "," + Name(s.Walked) + ","
            + (random ? "0,0," : std::to_string(s.Starts) + "," + std::to_string(s.Completed) + ",")
            + std::to_string(s.Closed) + "," + (random ? std::to_string(s.Starts) + "," + std::to_string(s.Completed) : ",")
            + "," + std::to_string(s.Possible) + "\n";
    }
    return csv;
}

std::vector<Largest> LargestByRule(const RuleStudy::Answer& answer)
{
    std::map<RuleStudy::Rule, int32_t> largest;
    for (const RuleStudy::SizeResult& s : answer.Sizes)
        if (s.Walked != RuleStudy::Rule::Random && s.Rows == s.Columns) {
            largest.emplace(s.Walked, 0);
            if (s.Complete())
                largest[s.Walked] = std::max(largest[s.Walked], s.Rows);
        }
    std::vector<Largest> rows;
    for (const auto& [rule, n] : largest)
        rows.push_back({rule, n, rule == RuleStudy::Rule::SquirrelCull});
    return rows;
}

std::vector<int32_t> RoundSizes(int32_t from, int32_t to)
{
    int32_t step = 1;
    for (int32_t scale = 1; step * 8 < to - from + 1; scale *= 10)
        for (const int32_t factor : {1, 2, 5})
            if (step * 8 < to - from + 1)
                step = factor * scale;
    std::vector<int32_t> sizes;
    for (int32_t n = (from + step - 1) / step * step; n <= to; n += step)
        sizes.push_back(n);
    return sizes;
}

std::string LargestAllStarts(const RuleStudy::Answer& answer)
{
    std::string text;
    for (const Largest& l : LargestByRule(answer))
        text += (l.FromCorner ? "Largest n completed from the corner, "
                              : "Largest n completed from every start that has a tour, ")
            + Name(l.Walked) + ": " + (l.Side > 0 ? std::to_string(l.Side) : std::string("none")) + "\n";
    return text;
}

std::string Svg(const RuleStudy::Answer& answer)
{
    // Success (the share of walks that make a tour) against n, one line a
    // rule, on the square boards.
    constexpr double Width = 720, Height = 420, Left = 60, Right = 150, Top = 30, Bottom = 50;
    int32_t from = 1 << 30, to = 0;
    for (const RuleStudy::SizeResult& s : answer.Sizes)
        if (s.Rows == s.Columns) {
            from = std::min(from, s.Rows);
            to = std::max(to, s.Rows);
        }
    const double span = std::max(1, to - from);
    const auto x = [&](int32_t n) { return Left + (Width - Left - Right) * double(n - from) / span; };
    const auto y = [&](double share) { return Top + (Height - Top - Bottom) * (1 - share / 100.0); };
    char number[64];
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"420\" viewBox=\"0 0 720 420\" "
                      "font-family=\"sans-serif\" font-size=\"12\">\n"
                      "<rect width=\"720\" height=\"420\" fill=\"white\"/>\n";
    for (int percent = 0; percent <= 100; percent += 25) {
        std::snprintf(number, sizeof number, "%.1f", y(percent));
        svg += "<line x1=\"" + std::to_string(int(Left)) + "\" x2=\"" + std::to_string(int(Width - Right)) + "\" y1=\""
            + number + "\" y2=\"" + number + "\" stroke=\"#dddddd\"/>\n<text x=\"" + std::to_string(int(Left) - 6)
            + "\" y=\"" + number + "\" text-anchor=\"end\" dominant-baseline=\"middle\">" + std::to_string(percent)
            + "%</text>\n";
    }
    svg += "<text x=\"" + std::to_string(int((Left + Width - Right) / 2)) + "\" y=\"" + std::to_string(int(Height - 12))
        + "\" text-anchor=\"middle\">board side n (n by n); tours from the starts that can have one</text>\n";
    for (const int32_t n : RoundSizes(from, to)) {
        std::snprintf(number, sizeof number, "%.1f", x(n));
        svg += std::string("<text x=\"") + number + "\" y=\"" + std::to_string(int(Height - Bottom + 16))
            + "\" text-anchor=\"middle\">" + std::to_string(n) + "</text>\n";
    }
    const char* const colours[] = {"#c0392b", "#2e86c1", "#27ae60", "#8e44ad", "#d38b0b"};
    int index = 0;
    for (const RuleStudy::Rule rule : RuleStudy::Rules) {
        std::string points;
        for (const RuleStudy::SizeResult& s : answer.Sizes)
            if (s.Walked == rule && s.Rows == s.Columns) {
                std::snprintf(number, sizeof number, "%.1f,%.1f ", x(s.Rows), y(Share(s)));
                points += number;
            }
        if (points.empty())
            continue;
        const std::string colour = colours[size_t(rule)];
        const std::string legendY = std::to_string(int(Top) + 18 * index + 6);
        svg += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        svg += "<line x1=\"" + std::to_string(int(Width - Right + 12)) + "\" x2=\"" + std::to_string(int(Width - Right + 32))
            + "\" y1=\"" + legendY + "\" y2=\"" + legendY + "\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n<text x=\""
            + std::to_string(int(Width - Right + 38)) + "\" y=\"" + legendY + "\" dominant-baseline=\"middle\">"
            + Name(rule) + "</text>\n";
        ++index;
    }
    return svg + "</svg>\n";
}

}  // namespace StudyReport
