#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scene
{

/// Red, green, blue and opacity from 0 to 1. It converts to and from any other colour with those four members.
struct Tint
{
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Tint() = default;
    constexpr Tint(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    template <class Colour>
    requires requires(Colour c) { c.r + c.g + c.b + c.a; }
    constexpr Tint(const Colour& colour) : Tint(colour.r, colour.g, colour.b, colour.a) {}

    template <class Colour>
    constexpr Colour As() const
    {
        return {r, g, b, a};
    }

    /// "rrggbb".
    std::string Hex() const;
    bool operator==(const Tint&) const = default;
};

/// A picture, as layers of vector art that are painted over each other. It is a value, and nothing is loaded until it
/// is shown.
///
/// The key "Kits/Hoops" is content/Art/Kits/Hoops.svg. In such a file #ff00ff, #00ffff and #ffff00 stand for the
/// layer's first, second and third colour. "iso/in" is a country's flag. All layers have the shape of the first.
class Sprite
{
public:
    Sprite() = default;
    Sprite(const std::string& key, const std::vector<Tint>& colours = {}) { Add(key, colours); }
    Sprite(const char* key) { Add(key); }

    /// An empty key adds nothing.
    Sprite& Add(const std::string& key, const std::vector<Tint>& colours = {});

    bool empty() const { return mAddress.empty(); }
    /// "Kits/Hoops~c8102e~ffffff,Kits/Overlay": how a layout names the same picture.
    const std::string& address() const { return mAddress; }
    /// Whether every layer has its file.
    bool Exists() const;

    bool operator==(const Sprite&) const = default;

private:
    std::string mAddress;
};

/// The text of each layer of an address, with its colours filled in. Throws `FileError` for a key without a file.
std::vector<std::string> ReadLayers(const std::string& address);

}
