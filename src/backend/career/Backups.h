#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"

#include <optional>
#include <string>

namespace backend
{

class Store;

/// Daily copies of the career file in the data folder's "backups", from which a damaged career can come back. A copy
/// is made with SQLite's own online backup, so that it is whole even while the game writes, and the last seven days
/// are kept.
class Backups
{
public:
    static constexpr std::string_view kFolderName = "backups";
    static constexpr int kDaysKept = 7;

    explicit Backups(const Folder& dataFolder);

    /// Copies the file as it stands, unless the day has its copy already or the file holds no career yet. A copy that
    /// does not open and verify is dropped, so that it never takes the place of a sound one. Throws `StoreError`.
    void KeepDay(Store& career, DateTime day);

    /// Whether any copy is kept, sound or not: then the folder has held a career.
    bool HoldAny() const;
    /// The newest copy that opens and whose careers are whole; nothing when there is none.
    std::optional<std::string> NewestSound() const;
    /// The day of a copy, as its name gives it ("2026-03-02").
    static std::string DayOf(const std::string& copy);

    /// Keeps the career file under a name that ends in ".damaged", with its log beside it under that name (so that it
    /// opens as it was), and puts the copy in its place. The copy is written whole and synced beside the career file
    /// first, and takes its place in one step, so that there is a career file at every moment: a restore that is cut
    /// short leaves the damaged one, with what it had written, and the start that follows finds the career damaged and
    /// offers the copy again. Throws `StoreError` or `FileError`; the career file is then as it was, or kept.
    void Restore(const std::string& copy) const;

    /// For tests: called between the steps of a copy and of a restore, with the step's name, so that a test can end
    /// the process there.
    static inline void (*betweenSteps)(std::string_view step) = nullptr;

private:
    /// Throws `StoreError` for a copy that does not open, that holds no career, or whose careers are not whole.
    static void Verify(const std::filesystem::path& copy);

    Folder mDataFolder;
    Folder mFolder;
    std::optional<std::chrono::year_month_day> mLastDay;
};

}
