#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace scene
{

/// How every 3D view draws, set by the graphics quality. A view takes a change at its next frame.
struct GraphicsSettings
{
    /// Of the toolkit's presets, from 0, the cheapest.
    int qualityLevel = 2;
    /// A view draws at this share of its size in each direction and is stretched to fill it.
    float renderScale = 1;
    /// Each step halves the textures that are made from then on, as skipping their largest mip level would.
    int textureMipLimit = 0;
    int targetFrameRate = 60;
};

GraphicsSettings& Graphics();

/// Whether the graphics device takes textures compressed as ASTC with 6 by 6 blocks. False without one.
bool SupportsAstc6x6();

/// The moments at which the game's window has shown a drawn frame, heard from the window itself, for measuring the
/// frame rate as a player sees it. It listens from when it is made until it goes; there must be a window.
class FrameRecorder
{
public:
    using Clock = std::chrono::steady_clock;

    FrameRecorder();
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /// Every frame shown since the last call, or since the recorder was made, in order.
    std::vector<Clock::time_point> TakeFrames();

private:
    struct Listening;
    std::unique_ptr<Listening> mListening;
};

}
