#pragma once

#include "platform/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace scene
{

/// Readies the drawing of text ahead of a long screen, such as a watched match, so that nothing is made for it while
/// it is up. The toolkit draws each glyph from a cache of the face it is in, one for each face and weight whatever the
/// size, and adds a glyph, with a copy in memory, only the first time that the glyph is drawn: a text laid out but
/// hidden, or under something at no opacity, adds nothing. So each face that a text below `root` uses, shown or not,
/// draws the characters given once, at the next frame, outside the window, and the texts go after that frame. A face
/// draws only the characters that it has itself, so that no face stands in for it. It also draws the texts that its
/// elements show now and the `words` given, whole, for the glyphs that letters make together, such as ligatures.
/// Returns the faces warmed.
int WarmGlyphs(const Node& root, std::string_view characters, const std::vector<std::string>& words = {});

}
