#pragma once

#include <filesystem>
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

    /// `faulty` is the file at fault: the career file, its log, its log's index, its lock or the folder.
    StoreError(Kind errorKind, const std::filesystem::path& faulty, const std::string& detail = {});

    const Kind kind;
    const std::filesystem::path file;
};

}
