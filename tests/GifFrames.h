// The frames of an animated GIF as a viewer shows them: each frame's
// rectangle laid over what the frames before it left (none is disposed of).
#pragma once

#include <gif_lib.h>

#include <cstddef>
#include <vector>

inline std::vector<std::vector<GifByteType>> ShownFrames(const GifFileType* gif)
{
    std::vector<std::vector<GifByteType>> frames;
    std::vector<GifByteType> screen(size_t(gif->SWidth) * size_t(gif->SHeight), GifByteType(gif->SBackGroundColor));
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y)
            for (int x = 0; x < at.Width; ++x)
                screen[size_t(at.Top + y) * size_t(gif->SWidth) + size_t(at.Left + x)] =
                    image.RasterBits[size_t(y) * size_t(at.Width) + size_t(x)];
        frames.push_back(screen);
    }
    return frames;
}
