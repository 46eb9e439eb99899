// The tour's frames drawn into an indexed canvas and handed to giflib.
#include "TourAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace TourAnimation {

namespace {

constexpr int32_t LastFrameMilliseconds = 2000;

// The colour map's entries.
enum Ink : uint8_t { Paper, LightSquare, DarkSquare, PathInk, StartInk, KnightInk, HoleInk, HoleRim };

struct Canvas {
    int32_t Width, Height;
    std::vector<uint8_t> Pixels;

    Canvas(int32_t width, int32_t height) : Width(width), Height(height), Pixels(size_t(width) * height, Paper) {}
    void Put(int32_t x, int32_t y, uint8_t ink)
    {
        if (x >= 0 && y >= 0 && x < Width && y < Height)
            Pixels[size_t(y) * Width + x] = ink;
    }
    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t ink)
    {
        for (int32_t row = y; row < y + h; ++row)
            for (int32_t column = x; column < x + w; ++column)
                Put(column, row, ink);
    }
    void Disc(double cx, double cy, double radius, uint8_t ink)
    {
        for (int32_t y = int32_t(cy - radius) - 1; y <= int32_t(cy + radius) + 1; ++y)
            for (int32_t x = int32_t(cx - radius) - 1; x <= int32_t(cx + radius) + 1; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= radius * radius)
                    Put(x, y, ink);
    }
    // The smallest rectangle outside which `other` is the same; false when it is the same everywhere.
    bool ChangedBox(const Canvas& other, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const
    {
        left = Width, top = Height, right = -1, bottom = -1;
        for (int32_t y = 0; y < Height; ++y)
            for (int32_t x = 0; x < Width; ++x)
                if (Pixels[size_t(y) * Width + x] != other.Pixels[size_t(y) * Width + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return right >= 0;
    }
    // A thick line: discs along it, a pixel apart; off the canvas is cut off.
    void Line(double x0, double y0, double x1, double y1, double width, uint8_t ink)
    {
        const int32_t steps = std::max(1, int32_t(std::hypot(x1 - x0, y1 - y0)));
        for (int32_t i = 0; i <= steps; ++i)
            Disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, width / 2, ink);
    }
};

// giflib writes through this: into the bytes.
int Collect(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), size_t(length));
    return length;
}

}  // namespace

int32_t SquarePixels(int32_t rows, int32_t columns) { return std::max(8, std::min(40, 480 / std::max(rows, columns))); }

namespace {

// The frames of a path that grows by a square set down and shrinks by one
// taken back, each frame the board with the path so far, its start and its
// knight; the last frame closes a closed tour and stays twice as long as a
// move, two seconds at least.
bool EncodeFrames(const ReportOptions& o, const std::vector<int32_t>& before, const std::vector<int32_t>& steps,
                  bool closeAtEnd, int32_t frameDelay, std::string& bytes, std::string& error)
{
    if (o.Rows > MaxSide || o.Columns > MaxSide) {
        error = "--format gif draws boards up to " + std::to_string(MaxSide) + " by " + std::to_string(MaxSide);
        return false;
    }
    const int32_t side = SquarePixels(o.Rows, o.Columns);
    const int32_t width = o.Columns * side, height = o.Rows * side;
    const bool shapeUnknown = o.Shape.Rows != o.Rows || o.Shape.Columns != o.Columns;  // the full board then
    const auto blocked = [&](int32_t cell) { return !shapeUnknown && o.Shape.IsBlocked(cell); };
    const BoardRules::Wrap wrap = shapeUnknown ? BoardRules::Wrap::None : o.Shape.Edges;
    const double pen = std::max(2.0, side / 12.0);
    const auto centre = [side, &o](int32_t cell, double& x, double& y) {
        x = (cell % o.Columns + 0.5) * side;
        y = (cell / o.Columns + 0.5) * side;
    };

    Canvas board(width, height);
    for (int32_t cell = 0; cell < o.Rows * o.Columns; ++cell) {
        const int32_t x = cell % o.Columns * side, y = cell / o.Columns * side;
        if (blocked(cell)) {
            board.Fill(x, y, side, side, HoleRim);
            board.Fill(x + 1, y + 1, side - 2, side - 2, HoleInk);
        } else {
            board.Fill(x, y, side, side, (cell / o.Columns + cell % o.Columns) % 2 ? DarkSquare : LightSquare);
        }
    }
    // The path grows on a canvas of its own, drawn again from the board when
    // a square is taken back; each frame adds the start and the knight to a copy.
    Canvas pathCanvas = board;
    const auto step = [&](int32_t from, int32_t to) {
        double x0, y0, x1, y1;
        centre(from, x0, y0);
        centre(to, x1, y1);
        double dx = x1 - x0, dy = y1 - y0;
        if (wrap != BoardRules::Wrap::None && 2 * std::abs(dx) > width)
            dx -= dx > 0 ? width : -width;
        if (wrap == BoardRules::Wrap::Torus && 2 * std::abs(dy) > height)
            dy -= dy > 0 ? height : -height;
        pathCanvas.Line(x0, y0, x0 + dx, y0 + dy, pen, PathInk);
        if (x0 + dx != x1 || y0 + dy != y1)
            pathCanvas.Line(x1 - dx, y1 - dy, x1, y1, pen, PathInk);
    };
    std::vector<int32_t> path;
    const auto setDown = [&](int32_t cell) {
        if (!path.empty())
            step(path.back(), cell);
        path.push_back(cell);
    };
    for (const int32_t cell : before)
        setDown(cell);

    static const GifColorType colours[8] = {{255, 255, 255}, {235, 235, 235}, {141, 195, 252}, {32, 32, 32},
                                            {46, 139, 58},   {192, 57, 43},   {159, 159, 159}, {96, 96, 96}};
    int status = 0;
    bytes.clear();
    GifFileType* gif = EGifOpen(&bytes, Collect, &status);
    if (!gif) {
        error = std::string("the GIF could not be started: ") + GifErrorString(status);
        return false;
    }
    EGifSetGifVersion(gif, true);  // GIF89a: frame delays and looping
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(8, colours), GifFreeMapObject);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, Paper, map.get()) == GIF_OK;
    // Loops for ever, as a lesson's slide would.
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    Canvas shown(width, height);  // what the frames so far leave on the screen
    for (size_t index = 0; ok && index < steps.size(); ++index) {
        const bool last = index + 1 == steps.size();
        if (steps[index] >= 0) {
            setDown(steps[index]);
        } else if (!path.empty()) {
            path.pop_back();
            pathCanvas = board;
            for (size_t move = 1; move < path.size(); ++move)
                step(path[move - 1], path[move]);
        }
        if (last && closeAtEnd && path.size() > 2)
            step(path.back(), path.front());
        Canvas frame = pathCanvas;
        double x, y;
        if (!path.empty()) {
            centre(path.front(), x, y);
            frame.Disc(x, y, std::max(2.0, side / 5.0), StartInk);
            centre(path.back(), x, y);
            frame.Disc(x, y, std::max(3.0, side / 3.5), KnightInk);
        }
        // Each frame stays under the next, which holds only the rectangle
        // that changed: a move's line and the knight, a few kilobytes where
        // the whole picture would be many.
        int32_t left = 0, top = 0, right = width - 1, bottom = height - 1;
        if (index > 0 && !shown.ChangedBox(frame, left, top, right, bottom))
            left = top = right = bottom = 0;  // nothing changed: one pixel, as a frame must hold one
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        // The last frame, the whole tour, stays long enough to be seen: twice a move, two seconds at least.
        control.DelayTime = last ? std::max(2 * frameDelay, LastFrameMilliseconds) / 10 : frameDelay / 10;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK
            && EGifPutImageDesc(gif, left, top, right - left + 1, bottom - top + 1, false, nullptr) == GIF_OK;
        for (int32_t row = top; ok && row <= bottom; ++row)
            ok = EGifPutLine(gif, frame.Pixels.data() + size_t(row) * width + left, right - left + 1) == GIF_OK;
        shown = std::move(frame);
    }
    if (!ok)
        error = std::string("the GIF could not be made: ") + GifErrorString(gif->Error);
    if (EGifCloseFile(gif, &status) != GIF_OK && ok) {
        error = std::string("the GIF could not be finished: ") + GifErrorString(status);
        ok = false;
    }
    return ok;
}

}  // namespace

bool Encode(const SolveReport& report, int32_t frameDelay, std::string& bytes, std::string& error)
{
    std::vector<int32_t> cellOfMove;
    for (size_t cell = 0; cell < report.Grid.size(); ++cell)
        if (const int32_t move = report.Grid[cell]; move > 0) {
            if (size_t(move) >= cellOfMove.size())
                cellOfMove.resize(size_t(move) + 1, -1);
            cellOfMove[size_t(move)] = int32_t(cell);
        }
    if (cellOfMove.size() < 2 || std::count(cellOfMove.begin() + 1, cellOfMove.end(), -1) > 0) {
        error = "--format gif needs a path to draw, and this search placed none";
        return false;
    }
    const std::vector<int32_t> tour(cellOfMove.begin() + 1, cellOfMove.end());
    return EncodeFrames(report.Options, {}, tour, report.Options.Closed && report.Found, frameDelay, bytes, error);
}

bool EncodeStretch(const ReportOptions& options, const Stretch& stretch, int32_t frameDelay, std::string& bytes,
                   std::string& error)
{
    if (stretch.Steps.empty() || stretch.Steps.size() > MaxStretchFrames) {
        error = "an animation of a search takes 1 to " + std::to_string(MaxStretchFrames)
            + " events, and this stretch has " + std::to_string(stretch.Steps.size());
        return false;
    }
    return EncodeFrames(options, stretch.Before, stretch.Steps, false, frameDelay, bytes, error);
}

}  // namespace TourAnimation
