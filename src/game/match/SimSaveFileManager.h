#pragma once

#include "game/match/SimSaveFile.h"

#include <map>
#include <set>

namespace game
{

/// Keeps the running matches' save files in the data folder, one for each match. A file that cannot be read counts as
/// no file.
class SimSaveFileManager
{
public:
    static constexpr double saveCooldownDefaultSec = 10;
    static constexpr std::string_view fileSavePrefix = "kvomatch-";
    static constexpr std::string_view fileSaveExtension = ".dat";

    static std::string FileNameOf(int64_t matchID);

    /// Unless it is forced, a save that follows the match's last too closely is skipped, and gives false. A failure is
    /// thrown, and leaves the former file whole.
    bool SaveSimData(const engine::SimData& match, bool force);
    bool IsMatchInSaveCooldown(int64_t matchID) const;

    std::optional<SimSaveFileHeader> TryReadHeader(int64_t matchID);
    /// Also reads a file whose header is not valid.
    std::optional<SimSaveFile> TryLoadSaveFile(int64_t matchID) const;

    // Both ignore failures.
    void TryRemoveSaveFile(int64_t matchID);
    void TryRemoveAllSaveFiles(const std::set<int64_t>& sparedMatchIDs);

private:
    void TryRemove(const std::string& fileName);

    /// By file name.
    std::map<std::string, SimSaveFileHeader> mCachedHeaders;
    /// The real time at which each match may be saved again.
    std::map<int64_t, double> mSaveCooldowns;
};

}
