#pragma once

#include "client/files/TextureCache.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"

#include <deque>

namespace client
{

/// Fetches the portraits that do not ship with the game from the backend's content service, through the cache.
class PlayfabFileManager
{
public:
    using SpriteHandler = std::function<void(SpritePtr)>;

    void OnStart();
    void SaveCache();

    /// The handler runs at once for a cached portrait, and not at all for one that cannot be had.
    void RetrieveImage(const std::string& fileName, const Lifetime& owner, SpriteHandler handler);
    /// Brings a cached portrait into memory.
    void LoadCachedImage(const std::string& fileName);
    static std::string ImageNameToApiKey(const std::string& fileName);

    /// Nothing before the start.
    std::optional<TextureCache> textureCache;

private:
    void RequestSpriteFromCDN(const std::string& fileName, SpriteHandler handler);
    void RetrieveObject(const std::string& fileName);
    void FinaliseRequest(const std::string& fileName, std::string url);
    void OnDownloaded(const std::string& fileName, const std::string& archive, std::vector<SpriteHandler> handlers);
    Routine RequestTimerRoutine();

    int mCallCount = 0;
    /// The files that wait for the next window.
    std::deque<std::string> mRequestQueue;
    /// Who waits for each file whose address has not arrived.
    std::map<std::string, std::vector<SpriteHandler>> mActiveRequests;
    RoutineHandle mRequestRoutine;
    Lifetime mLifetime;
    RoutineOwner mRoutines;
};

}
