/*
 * Locates the shipped content from the running program's path, through Linux's /proc, and reads
 * files from it.
 */
#include "platform/core/Resources.h"

#include "platform/core/Files.h"

inline namespace platform
{

const Folder& ContentFolder()
{
    // A program at /game/bin/app gives /game/content, whatever the working directory is.
    static const Folder folder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content");
    return folder;
}

std::optional<std::string> ReadResource(std::string_view name)
{
    for (const char* ending : {".json", ".csv", ""})
        if (auto bytes = ContentFolder().Read(std::string(name) + ending))
            return bytes;
    return std::nullopt;
}

}
