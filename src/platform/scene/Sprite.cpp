/*
 * Builds and reads the addresses that name layered vector art. `Sprite::Add` writes an address as
 * text, with commas between layers and "~" before each colour; `ReadLayers` splits it along the
 * same marks, reads each file and puts the colours in place of the markers. Nothing touches the
 * disk until layers are read, so a missing picture shows up there as a `FileError`.
 */
#include "platform/scene/Sprite.h"

#include "platform/core/Files.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace scene
{

namespace
{

constexpr std::array<std::string_view, 3> kMarkerColours = {"#ff00ff", "#00ffff", "#ffff00"};

// An empty text gives no pieces, and a separator at the end adds none; two in a row give an empty
// piece between them.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::string ReadArt(const std::string& key)
{
    constexpr std::string_view kFlagPrefix = "iso/";
    static const Folder flags("/usr/share/iso-flags-svg/country-4x3");
    // "iso/in" is read as in.svg from the flags folder; other keys are looked up under Art in the
    // content folder.
    auto text = key.starts_with(kFlagPrefix) ? flags.Read(key.substr(kFlagPrefix.size()) + ".svg")
                                             : ContentFolder().Read("Art/" + key + ".svg");
    if (!text)
        throw FileError("There is no picture " + key);
    return std::move(*text);
}

/// In one pass, so that a colour that happens to be a marker is not replaced again.
void FillColours(std::string& svg, const std::vector<std::string>& keyAndColours)
{
    // Piece 0 is the key, so marker i takes piece i + 1, and a marker without a colour of its own
    // stays as it is. The "#" is kept and the six digits after it are replaced, so "#ff00ff" with
    // "c8102e" becomes "#c8102e".
    for (size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1))
        for (size_t i = 0; i < kMarkerColours.size() && i + 1 < keyAndColours.size(); ++i)
            if (svg.compare(at, kMarkerColours[i].size(), kMarkerColours[i]) == 0)
            {
                svg.replace(at + 1, kMarkerColours[i].size() - 1, keyAndColours[i + 1]);
                break;
            }
}

}

std::string Tint::Hex() const
{
    // Written out by hand: a list's cards name a shirt's colours in their art on every fill.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(6, '0');
    for (int at = 0; const float channel : {r, g, b})
    {
        // A channel that is not a number clamps to itself, so it is written as none.
        const long byte = std::isnan(channel) ? 0 : std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
        // A channel of 200 / 255 gives 200, whose halves 12 and 8 are written as "c8". Opacity is
        // not written.
        hex[at++] = kDigits[byte >> 4];
        hex[at++] = kDigits[byte & 15];
    }
    return hex;
}

Sprite& Sprite::Add(const std::string& key, const std::vector<Tint>& colours)
{
    if (key.empty())
        return *this;
    mAddress += (empty() ? "" : ",") + key;
    for (const Tint& colour : colours)
        mAddress += "~" + colour.Hex();
    return *this;
}

bool Sprite::Exists() const
{
    try
    {
        // Reads all the layers in full, so it costs as much as loading them. A sprite without
        // layers counts as not existing.
        return !ReadLayers(mAddress).empty();
    }
    catch (const FileError&)
    {
        return false;
    }
}

std::vector<std::string> ReadLayers(const std::string& address)
{
    std::vector<std::string> layers;
    for (const std::string& layer : Split(address, ','))
    {
        const std::vector<std::string> keyAndColours = Split(layer, '~');
        layers.push_back(ReadArt(keyAndColours.empty() ? "" : keyAndColours.front()));
        FillColours(layers.back(), keyAndColours);
    }
    return layers;
}

}
