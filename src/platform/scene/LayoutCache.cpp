/*
 * Names a folder from two shortened hashes, one of the program's path and one of its size and
 * time, then deletes that program's other folders below the root before making the one it returns.
 */
#include "platform/scene/LayoutCache.h"

#include "platform/core/Hashing.h"

#include <fmt/format.h>

namespace scene
{

std::filesystem::path LayoutCacheFolder(const std::filesystem::path& root, const std::filesystem::path& program)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path place = fs::weakly_canonical(program, error);
    const std::string ofProgram = ToHex(Sha256(place.string())).substr(0, 16);
    const auto size = fs::file_size(place, error);
    const auto time = fs::last_write_time(place, error).time_since_epoch().count();
    const std::string name = ofProgram + "-" + ToHex(Sha256(fmt::format("{} {}", size, time))).substr(0, 16);

    for (const fs::directory_entry& entry : fs::directory_iterator(root, error))
    {
        const std::string other = entry.path().filename().string();
        // The path's part of the name, with its dash, leaves other programs' folders alone, and an
        // unchanged build keeps its own.
        if (other != name && other.starts_with(ofProgram + "-"))
            fs::remove_all(entry.path(), error);
    }
    const fs::path folder = root / name;
    fs::create_directories(folder, error);
    return folder;
}

}
