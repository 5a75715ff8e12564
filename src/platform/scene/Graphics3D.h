#pragma once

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

}
