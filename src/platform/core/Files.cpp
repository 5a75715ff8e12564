#include "platform/core/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#include <fmt/format.h>

inline namespace platform
{

namespace fs = std::filesystem;

namespace
{

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const fs::path& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

FileError LastError(std::string_view verb, const fs::path& path)
{
    return FileError(fmt::format("Could not {} {}: {}", verb, path.string(), std::strerror(errno)));
}

bool WriteToDisk(const fs::path& path, std::string_view bytes)
{
    const File file = Open(path, "wb");
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}

std::optional<std::string> ReadFile(const fs::path& path)
{
    const File file = Open(path, "rb");
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (!file)
        throw LastError("open", path);

    std::string bytes;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get()))
        throw LastError("read", path);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    static std::atomic<unsigned> drafts = 0;
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);

    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return;
    const FileError error = LastError("write", path);
    fs::remove(draft, ignored);
    throw error;
}

fs::path Folder::PathOf(std::string_view name) const
{
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative == "." || *relative.begin() == ".." ||
        name.find('\0') != name.npos)
        throw FileError(fmt::format("Not a name inside the folder: {}", name));
    return mRoot / relative;
}

bool Folder::Exists(std::string_view name) const
{
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

bool Folder::Remove(std::string_view name) const
{
    std::error_code error;
    const auto removed = fs::remove_all(PathOf(name), error);
    if (error)
        throw FileError(fmt::format("Could not remove {}: {}", name, error.message()));
    return removed > 0;
}

void Folder::SetAside(std::string_view name) const
{
    std::string target = fmt::format("{}.damaged", name);
    for (int copy = 2; Exists(target); ++copy)
        target = fmt::format("{}.{}.damaged", name, copy);
    if (std::rename(PathOf(name).c_str(), PathOf(target).c_str()) != 0)
        throw LastError("set aside", PathOf(name));
}

std::vector<std::string> Folder::List(std::string_view prefix) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(mRoot, ignored))
        if (std::string name = entry.path().filename(); name.starts_with(prefix) && entry.is_regular_file(ignored))
            names.push_back(std::move(name));
    std::ranges::sort(names);
    return names;
}

fs::path DefaultDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "zembrolt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zembrolt";
    throw FileError("There is no home folder to keep the game's data in");
}

}
