#pragma once

#include "foundation/util/Color.h"

#include <memory>
#include <string>
#include <vector>

inline namespace foundation
{

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, opacity).
class Picture
{
public:
    static constexpr int kBytesPerPixel = 4;

    /// Fails unless the bytes fill exactly that size.
    Picture(int width, int height, std::vector<uint8_t> pixels);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::vector<uint8_t>& pixels() const { return mPixels; }

    /// A point outside the picture reads the nearest edge.
    Color GetPixel(int x, int y) const;
    std::string EncodeToPng() const;

private:
    int mWidth;
    int mHeight;
    std::vector<uint8_t> mPixels;
};

/// A rectangle of a picture, ready to be shown.
struct Sprite
{
    std::string name;
    std::shared_ptr<const Picture> texture;
    /// In pixels, from the picture's lower left corner.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// As fractions of the rectangle.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100;
};

/// Decodes downloaded pictures. Bytes that are no sound PNG or JPEG of a sensible size give nothing.
namespace SpriteUtility
{

std::optional<Picture> BytesToTexture(std::string_view bytes);
/// Over the whole picture, with the pivot at its centre.
std::optional<Sprite> BytesToSprite(std::string_view bytes, float pixelsPerUnit);

}

}
