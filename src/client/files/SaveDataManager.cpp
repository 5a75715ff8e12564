/*
 * Downloads each requested file and marks the request ready, whether that worked or not.
 * `OnUpdate` then takes ready requests off the list and starts a routine for each, which runs the
 * callback on another thread and `OnComplete` after it.
 */
#include "client/files/SaveDataManager.h"

#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"

#include <future>

namespace client
{

void SaveDataManager::GetFile(FileRequest wanted)
{
    const auto request = mRequests.emplace_back(std::make_shared<FileRequest>(std::move(wanted)));
    const auto address = request->response.find(request->fileName);
    // A file without an address is ready at once, so its callbacks still run, with no data, from
    // the next `OnUpdate`.
    request->ready = address == request->response.end();
    if (request->ready)
        return;

    // The log names the file, because its address lets anyone download it.
    const auto onResponse = [request](const HttpResponse& response) {
        request->ready = true;
        if (response.IsSuccess())
            request->data = response.body;
        else
        {
            Debug::LogErrorFormat("WebException -> Get '{}' failed", request->fileName);
            Debug::LogError(response.status == 0 ? response.error : fmt::format("HTTP {}", response.status));
        }
    };
    Platform::instance().http.Send({.url = address->second}, mDownloads.Guard(onResponse));
}

void SaveDataManager::OnUpdate()
{
    // Walks a copy, because erasing changes the list. A request that has left the list in the
    // meantime is not started.
    for (const auto& request : std::vector(mRequests))
        if (request->ready && std::erase(mRequests, request) > 0)
            mRoutines.Start(ExecuteCallback(request));
}

void SaveDataManager::OnReload()
{
    mRequests.clear();
    mDownloads.Renew();
    mRoutines.StopAll();
}

Routine SaveDataManager::ExecuteCallback(std::shared_ptr<FileRequest> request)
{
    if (request->callback)
    {
        // Without `launch::async` the task could be deferred, and then the wait below would never
        // see it ready.
        std::future<void> task = std::async(std::launch::async, request->callback, request->data);
        co_await WaitUntil([&] { return task.wait_for(TimeSpan{}) == std::future_status::ready; });
        // Rethrows what the callback threw, in which case `OnComplete` does not run.
        task.get();
    }
    if (request->OnComplete)
        request->OnComplete();
}

}
