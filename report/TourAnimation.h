// A tour placed move by move as an animated GIF: the board as the window
// draws it (its two square colours, holes plain grey), the path growing a
// move a frame, the start marked green and the knight red, a move over a
// wrapped edge drawn leaving the board there and coming in at the opposite
// edge; or a stretch of a search, its take-backs too. Encoded by giflib.
// Plain C++, no Qt.
#pragma once

#include "SolveReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TourAnimation {

inline constexpr int32_t MaxSide = 40;                               // squares a side: a frame a move, 1,600 at most
inline constexpr int32_t MinFrameDelay = 20, MaxFrameDelay = 10000;  // milliseconds

// The GIF's bytes for the report's tour (or the path it reached), or false
// with the reason. The last frame stays twice as long.
bool Encode(const SolveReport& report, int32_t frameDelayMilliseconds, std::string& bytes, std::string& error);

// A stretch of a search: the path before its first frame (squares in move
// order), then each frame's event: a square set down, or -1 for the last
// square taken back.
struct Stretch {
    std::vector<int32_t> Before;
    std::vector<int32_t> Steps;
};
inline constexpr size_t MaxStretchFrames = 1000;  // a few megabytes of GIF at most
// The same for a stretch of a search on the options' board, a frame an event.
bool EncodeStretch(const ReportOptions& options, const Stretch& stretch, int32_t frameDelayMilliseconds,
                   std::string& bytes, std::string& error);

// A frame's side in pixels for a square: the pictures stay near 480 pixels.
int32_t SquarePixels(int32_t rows, int32_t columns);

}  // namespace TourAnimation
