#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline namespace platform
{

struct HttpRequest
{
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    size_t responseLimit = 16 << 20;
    /// How many redirects a GET follows. Without any, a redirect is the answer.
    int maxRedirects = 5;
};

struct HttpResponse
{
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why no answer came. It never holds the address, which may hold a key.
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Speaks HTTP and HTTPS. Requests that are under way when it is destroyed are abandoned.
class HttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// Blocks until the answer or the time-out. Any thread may call it.
    static HttpResponse SendAndWait(const HttpRequest& request);

    /// Returns at once. The completion runs on the main thread in a later frame: guard it with a `Lifetime`.
    void Send(HttpRequest request, Completion completion);
    bool IsIdle() const { return mTransfers.empty(); }

private:
    struct Transfer;

    void Complete(const Transfer& transfer, const HttpResponse& response);

    std::vector<std::shared_ptr<Transfer>> mTransfers;
};

}
