// The HTTP client: which addresses it fetches, that answers come only through a later Pump, and the
// limits (status, time, size, cancellation) against a real server on 127.0.0.1.
#include "platform/http/curl_http_client.h"
#include "platform/http/null_http_client.h"
#include "tests/support/local_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using platform::CurlHttpClient;
using platform::HttpClient;
using platform::HttpResponse;
using testsupport::LocalHttpServer;

struct UrlCase {
    const char* url;
    bool allowed;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// UrlCase; without it a failing case would be shown as raw bytes instead of its address.
void PrintTo(const UrlCase& c, std::ostream* out) { *out << '"' << c.url << '"'; }

class UrlPolicy : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlPolicy, HttpsEverywhereAndPlainHttpOnlyOnThisMachine) {
    EXPECT_EQ(HttpClient::IsAllowedUrl(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlPolicy,
                         testing::Values(UrlCase{"https://clock.example.org/api/json/est/now", true},
                                         UrlCase{"HTTPS://clock.example.org", true},
                                         UrlCase{"http://127.0.0.1:8080/api/json/est/now", true},
                                         UrlCase{"http://localhost/api", true}, UrlCase{"http://[::1]:9/x", true},
                                         UrlCase{"http://clock.example.org/api/json/est/now", false},
                                         UrlCase{"http://127.0.0.1.example.org/", false},
                                         UrlCase{"http://127.0.0.1@example.org/", false},
                                         UrlCase{"ftp://127.0.0.1/", false}, UrlCase{"file:///etc/passwd", false},
                                         UrlCase{"https://", false}, UrlCase{"", false}));

/// Pumps the client the way the session does each frame until the answer has come.
class Exchange {
public:
    // Only a reference is kept, so the client must be declared before the exchange and outlive it.
    explicit Exchange(HttpClient& client) : client_(client) {}

    // The callback captures this object, so the exchange must stay where it is while the request
    // is pending. An earlier answer is not cleared: asking twice on one exchange would make the
    // next wait return after its first frame with the old answer.
    void Ask(const std::string& url) {
        request_ = client_.Get(url, [this](const HttpResponse& response) { answer = response; });
    }
    /// Frames pumped until the answer came; -1 when it did not come within the wait.
    int PumpUntilAnswered(std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) {
        // The deadline is checked before each round, so a wait of zero returns -1 without pumping
        // at all. Frames count from 1, which lets the tests take any result above 0 as an answer.
        const auto end = std::chrono::steady_clock::now() + wait;
        for (int frame = 1; std::chrono::steady_clock::now() < end; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            client_.Pump();
            if (answer) return frame;
        }
        return -1;
    }
    platform::HttpRequest& request() { return request_; }

    std::optional<HttpResponse> answer;

private:
    HttpClient& client_;
    // Declared after the answer and therefore destroyed before it, so the request is dropped while
    // the optional its callback writes to still exists.
    platform::HttpRequest request_;
};

TEST(HttpClient, TheAnswerComesInALaterPumpNeverWhileAsking) {
    LocalHttpServer server([](const std::string& path) {
        return LocalHttpServer::Reply{200, "{\"path\":\"" + path + "\"}"};
    });
    CurlHttpClient client;
    Exchange exchange(client);
    exchange.Ask(server.base() + "/api/json/est/now");
    // This does not race with the server: even a reply that has already arrived is handed over
    // only by Pump, which has not run yet.
    EXPECT_FALSE(exchange.answer) << "Get must return before the answer";
    EXPECT_TRUE(exchange.request().pending());
    // An assertion that ends the test, because the lines after it dereference the optional answer.
    ASSERT_GT(exchange.PumpUntilAnswered(), 0);
    EXPECT_TRUE(exchange.answer->ok());
    EXPECT_EQ(exchange.answer->body, "{\"path\":\"/api/json/est/now\"}");
    EXPECT_FALSE(exchange.request().pending());
}

struct FailureCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    LocalHttpServer::Reply reply;
    HttpResponse::Outcome outcome;
    int status;
    /// Filler put before the body when the test runs: a large body built with the table would be
    /// built by every start of the test program, whichever test it runs.
    std::size_t filler = 0;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class HttpFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(HttpFailures, FailsWithoutHoldingUpTheCaller) {
    const FailureCase& c = GetParam();
    LocalHttpServer::Reply reply = c.reply;
    // The parameter is const, so the filler goes into a copy. With an empty body and a filler of
    // 10485760, the server sends that many 'x' characters; a filler of 0 leaves the body as it is.
    reply.body.insert(0, c.filler, 'x');
    LocalHttpServer server([&reply](const std::string&) { return reply; });
    // The time limit of 0.4 seconds lies far below the five seconds the exchange pumps for, so a
    // silent server shows up as TimedOut and not as a wait that ran out.
    CurlHttpClient client(CurlHttpClient::Limits{0.4, HttpClient::kMaxAnswerBytes});
    Exchange exchange(client);
    exchange.Ask(server.base() + "/api/json/est/now");
    EXPECT_FALSE(exchange.answer);
    ASSERT_GT(exchange.PumpUntilAnswered(), 0);
    EXPECT_FALSE(exchange.answer->ok());
    EXPECT_EQ(exchange.answer->outcome, c.outcome);
    EXPECT_EQ(exchange.answer->status, c.status);
    // Only an answered request may carry a body; what arrived before a timeout or the size limit
    // must not reach the caller.
    EXPECT_TRUE(exchange.answer->body.empty() || c.outcome == HttpResponse::Outcome::Answered);
}

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

// An error status still counts as Answered and keeps its 500, though ok() is false. The timed out
// and oversized cases report status 0 even where the server replies with 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailures,
    testing::Values(
        FailureCase{"ErrorStatus", {500, "{}"}, HttpResponse::Outcome::Answered, 500},
        FailureCase{"NeverAnswers", {200, "", true, true}, HttpResponse::Outcome::TimedOut, 0},
        FailureCase{"TenMegabytesAnnounced", {200, "", true}, HttpResponse::Outcome::TooLarge, 0, kTenMegabytes},
        FailureCase{"TenMegabytesUnannounced", {200, "", false}, HttpResponse::Outcome::TooLarge, 0, kTenMegabytes},
        FailureCase{"OneByteOverTheLimit", {200, "", false}, HttpResponse::Outcome::TooLarge, 0,
                    HttpClient::kMaxAnswerBytes + 1}),
    [](const testing::TestParamInfo<FailureCase>& c) { return std::string(c.param.name); });

// Together with the OneByteOverTheLimit case this fixes the boundary: exactly kMaxAnswerBytes
// passes, one byte more is TooLarge.
TEST(HttpClient, AnAnswerAtTheLimitIsKept) {
    const std::string body(HttpClient::kMaxAnswerBytes, 'y');
    LocalHttpServer server([&body](const std::string&) { return LocalHttpServer::Reply{200, body, false}; });
    CurlHttpClient client;
    Exchange exchange(client);
    exchange.Ask(server.base() + "/");
    ASSERT_GT(exchange.PumpUntilAnswered(), 0);
    EXPECT_TRUE(exchange.answer->ok());
    EXPECT_EQ(exchange.answer->body.size(), body.size());
}

TEST(HttpClient, ARequestDroppedAfterItsAnswerArrivedNeverCallsBack) {
    LocalHttpServer server([](const std::string&) { return LocalHttpServer::Reply{200, "{}"}; });
    CurlHttpClient client;
    bool called = false;
    {
        platform::HttpRequest request = client.Get(server.base() + "/", [&called](const HttpResponse&) { called = true; });
        while (server.requestCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The answer is on its way to the queue; the owner goes before the next frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Twenty frames of 5 ms pump for about 100 ms, so an answer still queued for the dropped
    // request would have its chance to call back.
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        client.Pump();
    }
    EXPECT_FALSE(called);
    // Shows that the server really was asked, so the silence comes from dropping the request, and
    // that it was asked only once.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST(HttpClient, PlainHttpElsewhereIsRefusedWithoutAsking) {
    CurlHttpClient client;
    Exchange exchange(client);
    // The refusal takes the same path as any other failure: Get returns normally and a later Pump
    // delivers a NetworkError whose text mentions https.
    exchange.Ask("http://clock.example.org/api/json/est/now");
    EXPECT_FALSE(exchange.answer);
    ASSERT_GT(exchange.PumpUntilAnswered(), 0);
    EXPECT_EQ(exchange.answer->outcome, HttpResponse::Outcome::NetworkError);
    EXPECT_NE(exchange.answer->error.find("https"), std::string::npos);
}

TEST(HttpClient, ClosingTheClientStopsARequestInFlight) {
    LocalHttpServer server([](const std::string&) { return LocalHttpServer::Reply{200, "", true, true}; });
    bool called = false;
    {
        CurlHttpClient client; // the full ten seconds: closing must not wait for them
        // Locals are destroyed in reverse order, so the request handle goes first and then the
        // client closes, while the server still withholds its reply. The flag lives outside the
        // block, so a late callback could still be seen.
        platform::HttpRequest request = client.Get(server.base() + "/", [&called](const HttpResponse&) { called = true; });
        while (server.requestCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
}

TEST(NullHttpClient, FailsEveryRequestInTheNextPump) {
    platform::NullHttpClient client;
    Exchange exchange(client);
    // The address is one the policy allows, so the error comes from the null client itself. A
    // single Pump without any sleep must be enough to deliver it.
    exchange.Ask("https://clock.example.org/api/json/est/now");
    EXPECT_FALSE(exchange.answer);
    client.Pump();
    ASSERT_TRUE(exchange.answer);
    EXPECT_EQ(exchange.answer->outcome, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(client.requested(), std::vector<std::string>{"https://clock.example.org/api/json/est/now"});
}

} // namespace
