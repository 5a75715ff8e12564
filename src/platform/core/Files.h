#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace platform
{

class FileError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
    FileError(const std::string& message, std::filesystem::path file) : runtime_error(message), mFile(std::move(file))
    {}

    /// The file that could not be used, where it is known.
    const std::filesystem::path& file() const { return mFile; }

private:
    std::filesystem::path mFile;
};

/// A file's bytes, or nothing when there is no such file. Throws `FileError` when it is there and cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that a crash or a full disk leaves the former file whole.
/// Makes the folders that are missing. The file and those folders are the player's alone. Throws `FileError`.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a file, which is made the player's alone where there is none. A failure loses the bytes.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder and those above it that are missing, readable by the player alone. Throws `FileError`.
void MakeFolders(const std::filesystem::path& folder);
/// Takes from the folder itself every right of other users. It changes nothing where the player does not own it.
void KeepPrivate(const std::filesystem::path& path);
/// Removes what writes cut short by a crash or a kill left beside their files, in the folder and below it. The drafts
/// of a process that is still running are left.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// A folder whose files are reached by relative names. A name that would lead out of it throws `FileError`.
class Folder
{
public:
    explicit Folder(std::filesystem::path root) : mRoot(std::move(root)) {}

    const std::filesystem::path& root() const { return mRoot; }
    std::filesystem::path PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const { return ReadFile(PathOf(name)); }
    void Write(std::string_view name, std::string_view bytes) const { WriteFile(PathOf(name), bytes); }
    /// Removes a file, or a folder with all that is in it. False when there was none.
    bool Remove(std::string_view name) const;
    /// Renames a damaged file to a free name that ends in ".damaged", so that nothing overwrites it.
    void SetAside(std::string_view name) const;
    /// The names of the files directly in this folder that begin with the prefix, sorted.
    std::vector<std::string> List(std::string_view prefix = {}) const;

private:
    std::filesystem::path mRoot;
};

/// Where a player's data lives unless another folder is given: "zembrolt" in the XDG data home.
std::filesystem::path DefaultDataFolder();

}
