/*
 * Encodes and decodes small pictures, checking sizes, pixels and refused input, and then tests the
 * colour helpers.
 */
#include "foundation/json/Serialise.h"
#include "foundation/util/Picture.h"

#include <gtest/gtest.h>

namespace
{

// Four bytes make a pixel: opaque red first, then blue with no opacity.
const Picture kRedOverClearBlue(1, 2, {255, 0, 0, 255, 0, 0, 255, 0});

}

TEST(Picture, APngBecomesASpriteOverAllOfIt)
{
    const auto sprite = SpriteUtility::BytesToSprite(kRedOverClearBlue.EncodeToPng(), 50);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(std::tie(sprite->width, sprite->height, sprite->pixelsPerUnit), std::tuple(1, 2, 50));
    // The hidden blue must survive, so the colour may not be multiplied by its opacity on the way.
    EXPECT_EQ(sprite->texture->pixels(), kRedOverClearBlue.pixels());
    // A position outside the picture takes the nearest pixel at the edge.
    EXPECT_EQ(sprite->texture->GetPixel(-3, -3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite->texture->GetPixel(9, 9), (Color{0, 0, 1, 0}));
}

TEST(Picture, AGreyJpegDecodesToOpaqueColour)
{
    const uint8_t jpeg[] = {255, 216, 255, 219, 0,  67, 0, 1, 1,   1,   1,  1,  1,  1,  1,   1,  1, 1, 1, 1,  1,
                            1,   1,   1,   1,   1,  1,  1, 1, 1,   1,   1,  1,  1,  1,  1,   1,  1, 1, 1, 1,  1,
                            1,   1,   1,   1,   1,  1,  1, 1, 1,   1,   1,  1,  1,  1,  1,   1,  1, 1, 1, 1,  1,
                            1,   1,   1,   1,   1,  1,  1, 1, 255, 192, 0,  11, 8,  0,  2,   0,  3, 1, 1, 17, 0,
                            255, 196, 0,   20,  0,  1,  0, 0, 0,   0,   0,  0,  0,  0,  0,   0,  0, 0, 0, 0,  0,
                            10,  255, 196, 0,   20, 16, 1, 0, 0,   0,   0,  0,  0,  0,  0,   0,  0, 0, 0, 0,  0,
                            0,   0,   255, 218, 0,  8,  1, 1, 0,   0,   63, 0,  76, 15, 255, 217};
    // The range constructor copies zero bytes too, where a C string would end at the first.
    const auto picture = SpriteUtility::BytesToTexture(std::string(std::begin(jpeg), std::end(jpeg)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::pair(picture->width(), picture->height()), std::pair(3, 2));
    EXPECT_EQ(picture->GetPixel(2, 1), Color::FromRgb(0xCCCCCC));
}

TEST(Picture, BadBytesAreReportedAndNotTakenForAPicture)
{
    const std::string png = kRedOverClearBlue.EncodeToPng();
    // A whole PNG with 5000 * 1 * 4 = 20,000 bytes of pixels, so it is the width that gets it
    // refused.
    const std::string tooWide = Picture(5000, 1, std::vector<uint8_t>(20'000)).EncodeToPng();
    // 45 bytes reach past the signature and the header chunk, 33 together, so the cut falls after
    // the size has been given.
    for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, 45), tooWide})
        EXPECT_FALSE(SpriteUtility::BytesToSprite(bytes, 100));
}

TEST(Color, DistanceIgnoresOpacity)
{
    // Three channels differ by 1 each, and the square root of 3 is 1.7320508.
    EXPECT_FLOAT_EQ(GameUtility::GetColorDistance(kBlack, kWhite), 1.7320508f);
    EXPECT_EQ(GameUtility::GetColorDistance(kBlack, kTransparent), 0);
}

TEST(Color, AStoredColourFillsItsGapsWithOnesAndAnAbsentOneIsBlack)
{
    EXPECT_EQ(ToColor(Deserialise<ColorClass>(R"({"g": 0.5})")), (Color{1, 0.5f, 1, 1}));
    EXPECT_EQ(ToColor(std::nullopt), kBlack);
}
