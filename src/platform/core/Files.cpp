/*
 * Reads, replaces, appends to and tidies the game's files. A replaced file is first written in
 * full to a draft beside it and flushed to disk, then renamed over the old one, so a reader finds
 * either the old bytes or the new. The draft's name carries the writing process's number, by which
 * a later sweep tells an abandoned draft from one in progress. Folder turns relative names into
 * paths through one check before the file system sees them.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

inline namespace platform
{

namespace fs = std::filesystem;

namespace
{

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr std::string_view kDraftPrefix = ".draft-";

File Open(const fs::path& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

// Reads errno, so call it before anything else that may change it.
FileError LastError(std::string_view verb, const fs::path& path)
{
    return {fmt::format("Could not {} {}: {}", verb, path.string(), std::strerror(errno)), path};
}

bool WriteToDisk(const fs::path& path, std::string_view bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFile);
    // fclose closes the descriptor too, but only once fdopen has succeeded; otherwise it must be
    // closed by hand.
    const File file = {descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose};
    if (descriptor >= 0 && !file)
        close(descriptor);
    // An empty file skips fwrite, which would report 0 items. The flush hands the bytes to the
    // system and fsync waits for the disk; without it a crash could leave the new name on
    // incomplete contents.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// The process that a draft's name says wrote it, when the name is a draft's.
std::optional<pid_t> WriterOfDraft(std::string_view name)
{
    if (!name.starts_with(kDraftPrefix))
        return std::nullopt;
    name.remove_prefix(kDraftPrefix.size());
    // A draft that is a database has its logs beside it while it is written.
    for (const std::string_view log : {"-journal", "-wal", "-shm"})
        if (name.ends_with(log))
            name.remove_suffix(log.size());
    // ".draft-1234-7-wal" is down to "1234-7" here, with the dash at 4, so the writer is process
    // 1234.
    const size_t dash = name.find('-');
    if (dash == 0 || dash == name.npos || dash + 1 == name.size())
        return std::nullopt;
    const auto isDigits = [](std::string_view text) { return std::ranges::all_of(text, ::isdigit); };
    // Nine digits at most, so that the number fits a pid_t.
    if (!isDigits(name.substr(0, dash)) || !isDigits(name.substr(dash + 1)) || dash > 9)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

bool IsRunning(pid_t process)
{
    // Signal 0 is not delivered and only tests for the process; EPERM means that it exists under
    // another user.
    return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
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
    // fread gives 0 at the end and on failure alike, so ferror decides afterwards.
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get()))
        throw LastError("read", path);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    static std::atomic<unsigned> drafts = 0;
    // The same folder keeps both names on one file system, which rename needs; the counter keeps
    // threads of one process apart.
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), drafts++);

    std::error_code ignored;
    try
    {
        MakeFolders(path.parent_path());
    }
    catch (const FileError&)
    {
        // The write below fails and says why.
    }
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return;
    const FileError error = LastError("write", path);
    fs::remove(draft, ignored);
    throw error;
}

void AppendToFile(const fs::path& path, std::string_view bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFile);
    if (descriptor < 0)
        return;
    // write may take only part of the bytes, so the rest goes round again.
    while (!bytes.empty())
    {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            break;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    close(descriptor);
}

void MakeFolders(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return;
    MakeFolders(folder.parent_path());
    // EEXIST is accepted, as another process may have made the folder since the check.
    if (mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST)
        throw LastError("make the folder", folder);
}

void KeepPrivate(const fs::path& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0 || status.st_uid != geteuid())
        return;
    // Keeps the owner's bits and the special ones: 0755 becomes 0700.
    const mode_t owners = status.st_mode & (S_IRWXU | S_ISUID | S_ISGID | S_ISVTX);
    if (owners != (status.st_mode & 07777))
        chmod(path.c_str(), owners);
}

void RemoveStaleDrafts(const fs::path& folder)
{
    std::error_code error;
    // Errors go into a variable, so a missing folder or a failed step ends the walk instead of
    // throwing.
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
    {
        const auto writer = WriterOfDraft(entry->path().filename().string());
        std::error_code ignored;
        if (writer && !IsRunning(*writer) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

fs::path Folder::PathOf(std::string_view name) const
{
    // Normalising first folds inner steps: "a/../b" becomes "b", while "a/../../b" becomes "../b"
    // and is refused. "." is refused as well, as Remove would otherwise delete the root itself.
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
    // For "save" this tries save.damaged, then save.2.damaged, save.3.damaged and so on until one
    // is free.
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
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "zembrolt";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zembrolt";
    throw FileError("There is no home folder to keep the game's data in");
}

}
