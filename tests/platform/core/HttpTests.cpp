/*
 * Sends requests to a server on the same machine and checks what arrives there and what comes
 * back. Send reports through a callback while the frames run, and SendAndWait returns the response
 * directly. A request that fails has status 0 and an error text instead of throwing.
 */
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace
{

using namespace std::chrono_literals;

TEST(Http, SendsTheRequestAndCompletesInALaterFrame)
{
    TestPlatform device;
    LoopbackServer server;
    server.Respond(503, "rain");
    std::optional<HttpResponse> response;
    device->http.Send({.method = "POST", .url = server.Url() + "/score?a=1", .headers = {{"X-Over", "3"}}, .body = "4"},
                      [&](const HttpResponse& answer) { response = answer; });
    // Send must return before the callback runs, so callers never get their answer in the middle
    // of the call.
    EXPECT_FALSE(response);
    device.FinishHttp();

    EXPECT_EQ(response.value().status, 503);
    EXPECT_EQ(response->body, "rain");
    const HttpRequest sent = server.Requests().at(0);
    // Method, path and body are joined for one comparison; the final 4 is the body.
    EXPECT_EQ(sent.method + sent.url + sent.body, "POST/score?a=14");
    EXPECT_THAT(sent.headers, testing::Contains(testing::Pair("X-Over", "3")));
}

TEST(Http, ASilentRubbishOrEndlessServerGivesAnError)
{
    LoopbackServer server;
    // No answer runs into the 200 ms timeout, "howzat" is not HTTP, and "too long" has eight bytes
    // where four are allowed.
    const std::optional<std::string> answers[] = {std::nullopt, "howzat", LoopbackServer::Answer(200, "too long")};
    for (const auto& answer : answers)
    {
        server.Respond([&](const HttpRequest&) { return answer; });
        const auto response = HttpClient::SendAndWait({.url = server.Url(), .timeout = 200ms, .responseLimit = 4});
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
    }
}

TEST(Http, ReadsNoLocalFileAndSendsNoSmuggledHeader)
{
    LoopbackServer server;
    EXPECT_NE(HttpClient::SendAndWait({.url = "file:///etc/passwd"}).error, "");
    EXPECT_NE(HttpClient::SendAndWait({.url = server.Url(), .headers = {{"A", "1\r\nB: 2"}}}).error, "");
    // Both requests were refused before anything reached the server.
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST(Http, QuittingAbandonsAHangingRequest)
{
    TestPlatform device;
    LoopbackServer server;
    server.Respond([](const HttpRequest&) { return std::nullopt; });
    device->http.Send({.url = server.Url(), .timeout = 1h}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server has the request, so that the restart meets it under way and not still
    // queued.
    while (server.Requests().empty())
        std::this_thread::sleep_for(1ms);
    device.Restart();
    // Gives a callback that was left over the chance to run, which would fail the test.
    device.RunFrames();
}

}
