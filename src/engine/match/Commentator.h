#pragma once

#include "model/databases/messages/MatchCommentaryDatabase.h"

namespace engine
{

/// Whoever finds words for a match. The match tells it when there is something to say, and is never changed by it.
class Commentator
{
public:
    virtual ~Commentator() = default;

    /// True when a line was chosen.
    virtual bool TryTrigger(model::CommentaryGroupType group) = 0;
};

}
