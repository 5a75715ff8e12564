#pragma once

#include <stdexcept>
#include <string>

namespace backend
{

/// The career file cannot be used. Nothing in it has been overwritten, and the message says what the player can do.
class StoreError : public std::runtime_error
{
public:
    enum class Kind
    {
        Damaged,
        /// Written by a later version of the game.
        Newer,
        DiskFull,
        /// Another copy of the game is running on the same folder.
        InUse,
        /// The system refuses to read or write it.
        Inaccessible,
    };

    StoreError(Kind errorKind, const std::string& file, const std::string& detail = {});

    const Kind kind;
};

}
