/*
 * Hands out a portrait from the texture cache, or else asks the backend for a download address,
 * fetches the archive from it, unpacks it, stores the sprite and calls those who wait. While an
 * address is pending, requests for the same file share the one call. Address calls are counted,
 * and those over the limit queue until the timer routine sends them. `OnStart` has to come before
 * any image is asked for, because it creates the cache.
 */
#include "client/files/PlayfabFileManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "platform/core/Compression.h"
#include "platform/core/Platform.h"
#include "services/core/Handled.h"

namespace client
{

namespace
{

/// The cache's folder, and the start of every content key.
constexpr std::string_view kTexturePath = "Photos";
/// How many addresses may be asked for in one window.
constexpr int kApiCallLimit = 100;
constexpr float kWindowSeconds = 60;
constexpr float kPixelsPerUnit = 100;

/// A card does without its portrait. The address stays out of the log, because it may hold a key.
void WarnOfMissing(const std::string& fileName, std::string_view reason)
{
    Debug::LogWarningFormat("Could not fetch the portrait {}: {}", fileName, reason);
}

// A corrupt archive ends as nothing instead of an exception, so `OnDownloaded` has a single
// failure to check.
std::optional<Sprite> UnpackSprite(const std::string& archive)
{
    try
    {
        return SpriteUtility::BytesToSprite(UnzipFirstEntry(archive).value_or(""), kPixelsPerUnit);
    }
    catch (const CompressionError&)
    {
        return std::nullopt;
    }
}

}

void PlayfabFileManager::OnStart()
{
    const Folder folder(Platform::instance().dataFolder.PathOf(kTexturePath));
    services::Handled([&] { MakeFolders(folder.root()); });
    textureCache.emplace(folder);
}

void PlayfabFileManager::SaveCache()
{
    if (textureCache)
        textureCache->SaveLocalCache();
}

void PlayfabFileManager::RetrieveImage(const std::string& fileName, const Lifetime& owner, SpriteHandler handler)
{
    if (fileName.empty())
        return Debug::LogWarning("File name is not valid.");

    if (const SpritePtr cached = textureCache.value().RequestSprite(fileName))
        handler(cached);
    else
        RequestSpriteFromCDN(fileName, owner.Guard(std::move(handler)));
}

// The returned sprite is dropped, but the cache now holds it in memory. `SaveLocalCache` lists
// only what is in memory, so this also keeps the portrait in the next save.
void PlayfabFileManager::LoadCachedImage(const std::string& fileName)
{
    textureCache.value().RequestSprite(fileName);
}

// "p12" gives "Photos/Footballers/p12.png.zip".
std::string PlayfabFileManager::ImageNameToApiKey(const std::string& fileName)
{
    return fmt::format("{}/Footballers/{}.png.zip", kTexturePath, fileName);
}

void PlayfabFileManager::RequestSpriteFromCDN(const std::string& fileName, SpriteHandler handler)
{
    std::vector<SpriteHandler>& waiting = mActiveRequests[fileName];
    waiting.push_back(std::move(handler));
    if (!mRequestRoutine.IsRunning())
        mRequestRoutine = mRoutines.Start(RequestTimerRoutine());
    // Only the first to wait asks for the address. Later ones just join the list, whether the
    // file's call is under way or still queued.
    if (waiting.size() == 1)
        RetrieveObject(fileName);
}

void PlayfabFileManager::RetrieveObject(const std::string& fileName)
{
    // Starting from a count of 0, requests for 130 different files send 100 calls and queue 30,
    // which go out when the timer next elapses.
    if (mCallCount >= kApiCallLimit)
        return mRequestQueue.push_back(fileName);
    ++mCallCount;

    const auto onAddress = [this, fileName](const contract::GetContentDownloadUrlResult& result) {
        FinaliseRequest(fileName, result.URL);
    };
    const auto onError = [this, fileName](const contract::BackendError& error) {
        // Drops the waiting handlers uncalled, and lets a later request for this file start
        // afresh.
        mActiveRequests.erase(fileName);
        if (error.code == contract::BackendErrorCode::ContentNotFound)
            WarnOfMissing(fileName, EnumName(error.code));
        else
            PlayfabUtilities::OnErrorCallback(error);
    };
    Call<ClientCall::GetContentDownloadUrl>({.Key = ImageNameToApiKey(fileName), .ThruCDN = true}, mLifetime, onAddress,
                                            {.onError = onError});
}

void PlayfabFileManager::FinaliseRequest(const std::string& fileName, std::string url)
{
    // The handlers leave the map as soon as the address is in, so a request made during the
    // download starts a download of its own.
    auto onResponse = [this, fileName, handlers = std::move(mActiveRequests[fileName])](const HttpResponse& response) {
        if (response.IsSuccess())
            OnDownloaded(fileName, response.body, handlers);
        else
            WarnOfMissing(fileName, response.status == 0 ? response.error : fmt::format("HTTP {}", response.status));
    };
    mActiveRequests.erase(fileName);
    Platform::instance().http.Send({.url = std::move(url)}, mLifetime.Guard(std::move(onResponse)));
}

void PlayfabFileManager::OnDownloaded(const std::string& fileName, const std::string& archive,
                                      std::vector<SpriteHandler> handlers)
{
    const std::optional<Sprite> sprite = UnpackSprite(archive);
    if (!sprite)
        return WarnOfMissing(fileName, "it is no picture");

    // An overlapping download of the same file may have stored it already, and `Store` throws for
    // a key that is in memory.
    if (!textureCache->Contains(fileName))
        textureCache->Store(fileName, *sprite);
    for (const SpriteHandler& handler : handlers)
        handler(textureCache->RequestSprite(fileName));
}

Routine PlayfabFileManager::RequestTimerRoutine()
{
    while (true)
    {
        co_await WaitForSeconds(kWindowSeconds);
        // With nothing queued the routine ends; the next request that misses the cache starts
        // another.
        if (mRequestQueue.empty())
            co_return;

        // Has to come before the loop: with the count still at the limit, every file would go
        // straight back into the queue.
        mCallCount = 0;
        Debug::Log("On Timer Elapsed");
        // Those for which the new window has no room join the queue again, in the same order.
        for (const std::string& fileName : std::exchange(mRequestQueue, {}))
            RetrieveObject(fileName);
    }
}

}
