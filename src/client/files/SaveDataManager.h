#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

#include <map>
#include <optional>
#include <string>

namespace client
{

/// Downloads files that the backend keeps for the player. The career is not among them: it comes as user data.
class SaveDataManager
{
public:
    using OnDataRetrieved = std::function<void(const std::optional<std::string>& bytes)>;

    struct FileRequest
    {
        std::string fileName;
        /// The backend's listing: each file's download address, by name.
        std::map<std::string, std::string> response;
        /// Runs off the main thread, and gets nothing after a failure.
        OnDataRetrieved callback;
        /// Runs on the main thread afterwards.
        std::function<void()> OnComplete;
        std::optional<std::string> data;
        bool ready = false;
    };

    void GetFile(FileRequest request);
    /// Completes the requests whose downloads have ended, in the order in which they were made.
    void OnUpdate();
    void OnReload();

private:
    static Routine ExecuteCallback(std::shared_ptr<FileRequest> request);

    std::vector<std::shared_ptr<FileRequest>> mRequests;
    Lifetime mDownloads;
    RoutineOwner mRoutines;
};

}
