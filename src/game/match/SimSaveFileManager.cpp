/*
 * Keeps one file per match in the platform's data folder and reads, writes and deletes it under a
 * name built from the match id. That name is also the key of the header cache, while save
 * cooldowns are keyed by the id itself. A successful save updates both maps, and removing a
 * match's file clears its entries from both.
 */
#include "game/match/SimSaveFileManager.h"

#include "engine/match/SimData.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"

namespace game
{
namespace
{

const Folder& DataFolder()
{
    return Platform::instance().dataFolder;
}

std::string PathText(const std::string& fileName)
{
    return DataFolder().PathOf(fileName).string();
}

double RealSeconds()
{
    return FrameLoop::instance().frame().unscaledTime;
}

}

std::string SimSaveFileManager::FileNameOf(int64_t matchID)
{
    return fmt::format("{}{}{}", fileSavePrefix, matchID, fileSaveExtension);
}

bool SimSaveFileManager::SaveSimData(const engine::SimData& match, bool force)
{
    const int64_t matchID = match.matchData.id;
    if (!force && IsMatchInSaveCooldown(matchID))
        return false;

    const std::string name = FileNameOf(matchID);
    try
    {
        SimSaveFile file{SimSaveFileHeader::For(matchID, match.matchMode), SimSaveFileData::Of(match)};
        DataFolder().Write(name, file.Encode(Platform::instance().clock.UtcNow()));
        // Must follow `Encode`, which completes the header with the body's format, size and time.
        // If encoding or writing throws, the header cached for the former file stays.
        mCachedHeaders[name] = file.header;
    }
    catch (const std::exception& error)
    {
        Debug::LogWarningFormat("Error saving file {}: {}", PathText(name), error.what());
        throw;
    }
    // Reached only after a successful write, so a failed save can be retried at once. Forced saves
    // restart the wait too: one at 100 s blocks unforced saves until 110 s.
    mSaveCooldowns[matchID] = RealSeconds() + saveCooldownDefaultSec;
    Debug::LogFormat("Saved: {}", PathText(name));
    return true;
}

bool SimSaveFileManager::IsMatchInSaveCooldown(int64_t matchID) const
{
    const auto cooldown = mSaveCooldowns.find(matchID);
    return cooldown != mSaveCooldowns.end() && RealSeconds() < cooldown->second;
}

std::optional<SimSaveFileHeader> SimSaveFileManager::TryReadHeader(int64_t matchID)
{
    const std::string name = FileNameOf(matchID);
    try
    {
        // Asked before the cache, so a header cached earlier is not returned once its file is
        // gone.
        if (!DataFolder().Exists(name))
            return std::nullopt;
        // A failed read or decode throws before anything is stored, so the next call tries the
        // file again.
        if (!mCachedHeaders.contains(name))
            mCachedHeaders.emplace(name, SimSaveFile::DecodeHeader(DataFolder().Read(name).value()));
        return mCachedHeaders.at(name);
    }
    catch (const std::exception& error)
    {
        Debug::LogWarningFormat("Error reading header {}: {}", PathText(name), error.what());
        return std::nullopt;
    }
}

std::optional<SimSaveFile> SimSaveFileManager::TryLoadSaveFile(int64_t matchID) const
{
    const std::string name = FileNameOf(matchID);
    try
    {
        if (const auto bytes = DataFolder().Read(name))
            return SimSaveFile::Decode(*bytes);
        Debug::LogWarning("No save file found.");
    }
    catch (const std::exception& error)
    {
        Debug::LogWarningFormat("Error reading file {}: {}", PathText(name), error.what());
    }
    return std::nullopt;
}

void SimSaveFileManager::TryRemoveSaveFile(int64_t matchID)
{
    mSaveCooldowns.erase(matchID);
    TryRemove(FileNameOf(matchID));
}

void SimSaveFileManager::TryRemoveAllSaveFiles(const std::set<int64_t>& sparedMatchIDs)
{
    for (const std::string& name : DataFolder().List(fileSavePrefix))
    {
        // Names are rebuilt from the ids rather than parsed: sparing 42 keeps `kvomatch-42.dat`.
        const bool isSpared = std::ranges::any_of(sparedMatchIDs, [&](int64_t id) { return FileNameOf(id) == name; });
        if (name.ends_with(fileSaveExtension) && !isSpared)
            TryRemove(name);
    }
}

void SimSaveFileManager::TryRemove(const std::string& fileName)
{
    // Dropped even if the removal then fails; a later header read goes back to the file.
    mCachedHeaders.erase(fileName);
    try
    {
        DataFolder().Remove(fileName);
    }
    catch (const FileError&)
    {
        // The front end tries again each time that it is reached.
    }
}

}
