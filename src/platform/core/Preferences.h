#pragma once

#include "platform/core/Files.h"

#include <map>
#include <variant>

inline namespace platform
{

/// The device's own settings, kept in one file of the data folder. A value read as another kind than it was written
/// gives the fallback. Main thread only.
class Preferences
{
public:
    static constexpr std::string_view kFileName = "preferences.csv";

    /// A damaged file is set aside, and the game starts with defaults.
    explicit Preferences(Folder folder);
    Preferences(const Preferences&) = delete;
    ~Preferences() { Save(); }

    bool HasKey(std::string_view key) const { return mValues.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the changes to storage. A failure is logged as a warning, and the changes wait for the next save.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class Kind>
    Kind Get(std::string_view key, Kind fallback) const;

    Folder mFolder;
    std::map<std::string, Value, std::less<>> mValues;
    bool mHasChanges = false;
};

}
