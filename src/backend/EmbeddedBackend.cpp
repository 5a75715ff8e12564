#include "backend/EmbeddedBackend.h"

#include "backend/Server.h"
#include "backend/Worker.h"
#include "backend/store/Store.h"
#include "contract/ExecuteFunction.h"
#include "contract/ServerFunctions.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"

namespace backend
{

using namespace contract;

namespace
{

/// The country of a locale such as "en_GB.UTF-8".
std::optional<model::CountryCode> CountryOfLocale(std::string_view locale)
{
    constexpr size_t kCodeLength = 2;
    const size_t separator = locale.find_first_of("_-");
    if (separator == locale.npos)
        return std::nullopt;
    return EnumFromName<model::CountryCode>(locale.substr(separator + 1, kCodeLength));
}

std::string CallNameOf(const BackendRequest& request)
{
    if (request.operation != kExecuteFunction)
        return request.operation;
    try
    {
        const auto function = ParseFunctionName(Json::Parse(request.body)["FunctionName"].AsString());
        return function ? EnumName(*function) : request.operation;
    }
    catch (const JsonError&)
    {
        return request.operation;
    }
}

/// The handlers that wait for their answers. They never leave the main thread, so neither does what they capture.
class Inbox
{
public:
    explicit Inbox(FrameLoop& loop) : mClock(loop.clock()), mMainThread(loop.mainThread()) {}

    /// Gives the function that posts the answer, which any thread may call.
    std::function<void(BackendAnswer)> Expect(BackendTransport::AnswerHandler handler, TimeSpan delay)
    {
        const int64_t call = mNextCall++;
        mWaiting.emplace(call, Waiting{std::move(handler), mClock.RealTime() + delay});
        return [mainThread = mMainThread, deliver = DeliveryOf(call)](BackendAnswer answer) {
            mainThread->Post(std::bind_front(deliver, std::move(answer)));
        };
    }

    int size() const { return static_cast<int>(mWaiting.size()); }

private:
    struct Waiting
    {
        BackendTransport::AnswerHandler handler;
        TimeSpan dueAt;
    };

    std::function<void(BackendAnswer)> DeliveryOf(int64_t call)
    {
        return mLifetime.Guard([this, call](BackendAnswer answer) {
            if (mClock.RealTime() < mWaiting.at(call).dueAt)
                mMainThread->Post(std::bind_front(DeliveryOf(call), std::move(answer)));
            else
                mWaiting.extract(call).mapped().handler(std::move(answer));
        });
    }

    const Clock& mClock;
    std::shared_ptr<MainThreadQueue> mMainThread;
    std::map<int64_t, Waiting> mWaiting;
    int64_t mNextCall = 0;
    Lifetime mLifetime;
};

}

struct EmbeddedBackend::State
{
    State(Platform& platform, const BackendOptions& options)
        : clock(platform.clock),
          folder(platform.dataFolder), circumstances{.seed = options.seed,
                                                     .country = CountryOfLocale(platform.settings.Get("LOCALE")),
                                                     .isPaid = options.isPaid,
                                                     .hasPlayedBefore = options.hasPlayedBefore},
          inbox(platform.loop)
    {
        Open(options.startsOnUnusableFile);
        if (!options.runInline)
            worker.emplace();
    }

    void Open(bool keepsFailure)
    {
        try
        {
            startFailure.reset();
            server.emplace(folder, clock, circumstances);
        }
        catch (const StoreError& failure)
        {
            if (!keepsFailure)
                throw;
            Debug::LogWarningFormat("The backend cannot start: {}", failure.what());
            startFailure.emplace(failure);
        }
    }

    BackendAnswer Handle(const BackendRequest& request, DateTime sentAt)
    {
        if (request.operation == kRestoreBackup)
            return RestoreBackup(request);
        if (startFailure)
            return ErrorOfStart(request);
        BackendAnswer answer = server->Handle(request, sentAt);
        if (const auto* error = std::get_if<BackendError>(&answer))
            isDamageFound = isDamageFound || error->code == BackendErrorCode::CareerDamaged;
        return answer;
    }

    /// Whatever kept the file from opening, the career cannot begin, and the player has to be told why. Only damage
    /// is answered as damage, with a backup to take its place.
    BackendError ErrorOfStart(const BackendRequest& request) const
    {
        BackendError error = ErrorOfStore(*startFailure, Backups(folder), request.operation);
        if (startFailure->kind != StoreError::Kind::Damaged)
            error.code = BackendErrorCode::CareerUnusable;
        return error;
    }

    /// Only a career found damaged is set aside. A file in use is another copy's, one of a newer game is whole, and
    /// one out of reach or on a full disk is sound.
    bool CanRestore() const { return startFailure ? startFailure->kind == StoreError::Kind::Damaged : isDamageFound; }

    /// Lets go of the file first, so that nothing of the damaged one is written on the way out.
    BackendAnswer RestoreBackup(const BackendRequest& request)
    {
        const Backups backups(folder);
        const std::optional<std::string> copy = CanRestore() ? backups.NewestSound() : std::nullopt;
        if (!copy)
            return BackendError{.code = BackendErrorCode::ContentNotFound,
                                .message = "There is no backup that can take the career's place",
                                .operation = request.operation};
        server.reset();
        try
        {
            backups.Restore(*copy);
        }
        catch (const std::exception& failure)
        {
            Open(true);
            return BackendError{.code = BackendErrorCode::StorageFailure,
                                .message = std::string("The backup could not be restored: ") + failure.what(),
                                .operation = request.operation};
        }
        Open(true);
        isDamageFound = false;
        if (startFailure)
            return ErrorOfStart(request);
        // The copy may be older than the device's id.
        if (!deviceID.empty())
            server->RecoverGuest(deviceID);
        Debug::LogFormat("The career was restored from {}", *copy);
        return Json(Json::Object{}).Dump();
    }

    const Clock& clock;
    const Folder folder;
    const Circumstances circumstances;
    std::optional<Server> server;
    std::optional<StoreError> startFailure;
    /// The device's id, which a restored copy may not know yet.
    std::string deviceID;
    /// Whether a call has found the career that opened damaged.
    bool isDamageFound = false;
    Inbox inbox;
    /// Last, so that it has finished before the server goes.
    std::optional<Worker> worker;
};

EmbeddedBackend::EmbeddedBackend(Platform& platform, BackendOptions options)
    : mState(std::make_unique<State>(platform, options))
{}

EmbeddedBackend::~EmbeddedBackend() = default;

void EmbeddedBackend::Send(BackendRequest request, AnswerHandler onAnswer)
{
    const Fault fault = faults ? faults(CallNameOf(request)) : Fault();
    auto job = [&state = *mState, request = std::move(request), fault, sentAt = mState->clock.UtcNow(),
                post = mState->inbox.Expect(std::move(onAnswer), fault.delay)] {
        BackendAnswer answer = fault.takesEffect ? state.Handle(request, sentAt) : BackendError();
        if (auto* body = std::get_if<std::string>(&answer); body && fault.rewrite)
            *body = fault.rewrite(std::move(*body));
        if (fault.error)
            answer =
                BackendError{.code = *fault.error, .message = EnumName(*fault.error), .operation = request.operation};
        post(std::move(answer));
    };

    if (mState->worker)
        mState->worker->Post(std::move(job));
    else
        job();
}

int EmbeddedBackend::pendingCalls() const
{
    return mState->inbox.size();
}

void EmbeddedBackend::WaitUntilIdle()
{
    if (mState->worker)
        mState->worker->WaitUntilIdle();
}

void EmbeddedBackend::RecoverGuest(const std::function<std::string()>& readDeviceID)
{
    WaitUntilIdle();
    try
    {
        mState->deviceID = readDeviceID();
    }
    catch (const FileError& failure)
    {
        return Debug::LogWarningFormat("The device's id cannot be read: {}", failure.what());
    }
    if (mState->server)
        mState->server->RecoverGuest(mState->deviceID);
}

Server& EmbeddedBackend::server()
{
    WaitUntilIdle();
    if (mState->startFailure)
        throw *mState->startFailure;
    return *mState->server;
}

}
