#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/View3D.h"

#include <array>
#include <map>
#include <string>
#include <variant>

namespace presentation
{

/// The values that every material of the scenes may read by name: the sun, the fade into the distance, the club's
/// emblem. Writers set them every frame; a reader asks for the last value.
class ShaderGlobals
{
public:
    using Vector = std::array<float, 4>;
    using Value = std::variant<float, Vector, scene::Tint, scene::Texture3D>;

    static ShaderGlobals& instance();

    void Set(const std::string& name, const Value& value);
    template <class T>
    const T* Get(const std::string& name) const
    {
        const auto found = mValues.find(name);
        return found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    }
    void Clear() { mValues.clear(); }

    /// With the name of each value set.
    Signal<const std::string&> OnSet;

private:
    std::map<std::string, Value, std::less<>> mValues;
};

}
