/*
 * Runs HTTP exchanges with libcurl, either on the caller's thread or on a worker thread for each
 * request. Both ways use one blocking function, which checks the headers, sets up a handle and
 * drives it until it ends or a stop is requested. A worker posts its response to the main thread,
 * where the transfer leaves the client's list before its completion runs.
 */
#include "platform/core/Http.h"

#include "platform/core/FrameLoop.h"

#include <thread>

#include <curl/curl.h>

inline namespace platform
{

namespace
{

using HeaderList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

struct Download
{
    std::string body;
    size_t limit;
};

// Taking less than was offered makes libcurl fail the transfer, so a body above the limit gives an
// error and no partial answer. A body of exactly the limit still passes.
size_t Receive(char* bytes, size_t, size_t count, void* state)
{
    Download& download = *static_cast<Download*>(state);
    if (download.body.size() + count > download.limit)
        return 0;
    download.body.append(bytes, count);
    return count;
}

// A line break would end the header early, and the rest would go out as a header of its own.
bool HasLineBreak(const std::pair<std::string, std::string>& header)
{
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

HeaderList MakeHeaders(const HttpRequest& request)
{
    // An empty "Expect" keeps a large body from waiting for the server's go-ahead.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    // libcurl sends nothing for "Name:" without a value. "Name;" is its notation for a header
    // whose value is empty.
    for (const auto& [name, value] : request.headers)
        curl_slist_append(list.get(), (name + (value.empty() ? ";" : ": " + value)).c_str());
    return list;
}

CURLcode RunUntilStopped(CURL* easy, const std::stop_token& stop)
{
    constexpr int kPollMilliseconds = 1000;
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it: a late stop can't wake a handle
    // that has been cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    // Only a transfer that ended leaves a message. After a stop there is none, and the result is
    // the aborted code. The message must be read before the handle is removed, which invalidates
    // it.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Exchange(const HttpRequest& request, const std::stop_token& stop)
{
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        return {.error = curl_easy_strerror(started)};
    if (std::ranges::any_of(request.headers, HasLineBreak))
        return {.error = "A header holds a line break"};

    // libcurl keeps pointers to this and to the header list without copying them, so both are
    // declared before the handle and outlive it.
    Download download{.limit = request.responseLimit};
    const HeaderList headers = MakeHeaders(request);
    const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, Receive);
    set(CURLOPT_WRITEDATA, &download);
    // Only a GET follows redirects. Any other method sends the body, even an empty one, and
    // libcurl reads it from the request without a copy.
    if (request.method == "GET")
    {
        set(CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    }
    else
    {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }

    if (const CURLcode result = RunUntilStopped(easy.get(), stop); result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    // A status such as 404 is an answer too: it comes back with its body and an empty error.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(download.body)};
}

}

struct HttpClient::Transfer
{
    Completion completion;
    std::jthread worker;
};

HttpClient::HttpClient() = default;
// Dropping the transfers requests a stop of each worker and joins it. A response that was already
// posted then finds its transfer gone and does nothing.
HttpClient::~HttpClient() = default;

HttpResponse HttpClient::SendAndWait(const HttpRequest& request)
{
    return Exchange(request, {});
}

void HttpClient::Send(HttpRequest request, Completion completion)
{
    const auto transfer = std::make_shared<Transfer>(Transfer{.completion = std::move(completion)});
    mTransfers.push_back(transfer);
    // The worker refers to its transfer weakly. Owning it would keep the transfer alive after the
    // client has dropped it.
    transfer->worker = std::jthread([this, request = std::move(request), pending = std::weak_ptr(transfer),
                                     mainThread = FrameLoop::instance().mainThread()](std::stop_token stop) {
        // The capture runs the whole exchange here on the worker. Only the body of the lambda is
        // left for the main thread.
        mainThread->Post([this, pending, response = Exchange(request, stop)] {
            if (const auto finished = pending.lock())
                Complete(*finished, response);
        });
    });
}

void HttpClient::Complete(const Transfer& transfer, const HttpResponse& response)
{
    // The transfer leaves the list first, so the completion may see an idle client, send again or
    // destroy the client. The caller's pointer keeps the transfer alive until the completion
    // returns.
    std::erase_if(mTransfers, [&](const auto& other) { return other.get() == &transfer; });
    if (transfer.completion)
        transfer.completion(response);
}

}
