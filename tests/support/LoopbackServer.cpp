/*
 * A small HTTP server on its own thread, which records each complete request and answers it
 * through a replaceable responder. Connections are served one after another. The mutex guards the
 * responder and the recorded requests, which tests use from their own thread.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sstream>
#include <unistd.h>

#include <fmt/format.h>

namespace
{

bool ReceiveMore(int connection, std::string& bytes)
{
    char block[4096];
    const ssize_t count = recv(connection, block, sizeof block, 0);
    // recv returns -1 on failure, which must not be taken as a length; nothing is appended then
    // and the caller gives up.
    bytes.append(block, std::max<ssize_t>(count, 0));
    return count > 0;
}

std::optional<HttpRequest> ReceiveRequest(int connection)
{
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string bytes;
    while (bytes.find(kEndOfHead) == bytes.npos)
        if (!ReceiveMore(connection, bytes))
            return std::nullopt;

    HttpRequest request;
    // The last read may have brought part of the body along with the head; the loop at the end
    // fetches the rest.
    request.body = bytes.substr(bytes.find(kEndOfHead) + kEndOfHead.size());
    std::istringstream head(bytes);
    std::string line;
    std::getline(head >> request.method >> request.url, line);
    size_t length = 0;
    while (std::getline(head, line) && line != "\r")
    {
        line.pop_back();
        const size_t colon = line.find(':');
        // Skips the colon and the space after it. The minimum keeps substr within the line when a
        // header has no value.
        request.headers.emplace_back(line.substr(0, colon), line.substr(std::min(colon + 2, line.size())));
        if (request.headers.back().first == "Content-Length")
            length = std::stoul(request.headers.back().second);
    }
    while (request.body.size() < length)
        if (!ReceiveMore(connection, request.body))
            return std::nullopt;
    return request;
}

}

std::string LoopbackServer::Answer(int status, std::string_view body)
{
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

LoopbackServer::LoopbackServer() : mListener(socket(AF_INET, SOCK_STREAM, 0))
{
    // No port is named, so the system picks a free one and getsockname reports which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(mListener, generic, size) != 0 || listen(mListener, SOMAXCONN) != 0 ||
        getsockname(mListener, generic, &size) != 0)
        throw std::runtime_error("No loopback port is free");
    mPort = ntohs(address.sin_port);
    // A responder must be in place before the thread starts, since a request could come at once.
    Respond(200);
    mThread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // On Linux this wakes the blocked accept with an error, which ends Serve; without it join
    // would wait forever.
    shutdown(mListener, SHUT_RDWR);
    mThread.join();
    close(mListener);
}

std::string LoopbackServer::Url() const
{
    return fmt::format("http://127.0.0.1:{}", mPort);
}

void LoopbackServer::Respond(Responder responder)
{
    const std::scoped_lock lock(mMutex);
    mResponder = std::move(responder);
}

void LoopbackServer::Respond(int status, std::string_view body)
{
    Respond([answer = Answer(status, body)](const HttpRequest&) { return answer; });
}

std::vector<HttpRequest> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(mMutex);
    return mRequests;
}

void LoopbackServer::Serve()
{
    std::vector<int> connections;
    for (int connection; (connection = accept(mListener, nullptr, nullptr)) >= 0;)
    {
        connections.push_back(connection);
        const auto request = ReceiveRequest(connection);
        if (!request)
            continue;
        // Held while answering, so a test sees a request in the list after its answer has been
        // sent. A responder must not call Respond or Requests, which take the same mutex.
        const std::scoped_lock lock(mMutex);
        mRequests.push_back(*request);
        if (const auto answer = mResponder(*request))
        {
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
            connections.pop_back();
        }
    }
    // Connections left without an answer stay open until the server ends.
    for (const int connection : connections)
        close(connection);
}
