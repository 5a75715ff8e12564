/*
 * Decodes PNG or JPEG bytes into pictures and sprites, reads single pixels and encodes pictures as
 * PNG. Decoding runs from the cheapest test to the dearest: the leading bytes, the size in the
 * header, then the pixels themselves. A failure at any of these steps gives nothing, whereas the
 * constructor and the encoder throw.
 */
#include "foundation/util/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <utility>

inline namespace foundation
{
namespace
{

/// A few bytes can claim any size, so the claim is checked before memory is taken for it.
constexpr int kLongestSide = 4096;

// The decoder knows more formats, which the game has no use for.
bool IsPngOrJpeg(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

// Widened before multiplying, so that the product is not computed in int.
size_t ByteCount(int width, int height)
{
    return static_cast<size_t>(width) * static_cast<size_t>(height) * Picture::kBytesPerPixel;
}

}

Picture::Picture(int width, int height, std::vector<uint8_t> pixels)
    : mWidth(width), mHeight(height), mPixels(std::move(pixels))
{
    if (width < 1 || height < 1 || mPixels.size() != ByteCount(width, height))
        throw std::invalid_argument("The pixels do not fill the picture");
}

Color Picture::GetPixel(int x, int y) const
{
    // The bytes of the rows above plus those to the left in the row: in a picture 10 wide, x 3 and
    // y 2 give 80 + 12 = 92.
    const size_t at = ByteCount(mWidth, std::clamp(y, 0, mHeight - 1)) + ByteCount(std::clamp(x, 0, mWidth - 1), 1);
    const auto channel = [&](size_t index) { return static_cast<float>(mPixels[at + index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Picture::EncodeToPng() const
{
    const auto append = [](void* png, void* data, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    // The final 0 is the stride, which tells the encoder that rows follow each other without gaps.
    if (!stbi_write_png_to_func(append, &png, mWidth, mHeight, kBytesPerPixel, mPixels.data(), 0))
        throw std::runtime_error("Could not encode a picture");
    return png;
}

std::optional<Picture> SpriteUtility::BytesToTexture(std::string_view bytes)
{
    if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size()))
        return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || std::max(width, height) > kLongestSide)
        return std::nullopt;

    // Asks for four channels whatever the file has, to match ByteCount. The decoder's memory must
    // go back through its own free function, on every path out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, Picture::kBytesPerPixel), stbi_image_free);
    if (!pixels)
        return std::nullopt;
    return Picture(width, height, {pixels.get(), pixels.get() + ByteCount(width, height)});
}

std::optional<Sprite> SpriteUtility::BytesToSprite(std::string_view bytes, float pixelsPerUnit)
{
    auto picture = BytesToTexture(bytes);
    if (!picture)
        return std::nullopt;
    const auto texture = std::make_shared<const Picture>(std::move(*picture));
    return Sprite{.texture = texture,
                  .width = static_cast<float>(texture->width()),
                  .height = static_cast<float>(texture->height()),
                  .pixelsPerUnit = pixelsPerUnit};
}

}
