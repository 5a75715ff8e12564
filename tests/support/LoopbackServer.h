#pragma once

#include "platform/core/Http.h"

#include <mutex>
#include <optional>
#include <thread>

/// A real HTTP server on a free loopback port, which keeps what it is sent.
class LoopbackServer
{
public:
    /// Gives the bytes to send back, on the server's thread. Nothing leaves the client waiting.
    using Responder = std::function<std::optional<std::string>(const HttpRequest&)>;

    /// A well-formed answer.
    static std::string Answer(int status, std::string_view body = {});

    /// Answers 200 until told otherwise.
    LoopbackServer();
    ~LoopbackServer();

    /// Without a closing slash.
    std::string Url() const;
    void Respond(Responder responder);
    void Respond(int status, std::string_view body = {});
    /// In order of arrival. Each `url` is the path and query.
    std::vector<HttpRequest> Requests() const;

private:
    void Serve();

    int mListener;
    int mPort = 0;
    mutable std::mutex mMutex;
    Responder mResponder;
    std::vector<HttpRequest> mRequests;
    std::thread mThread;
};
