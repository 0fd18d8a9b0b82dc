// FFmpeg and libcurl are loaded when a video first opens or the first request goes out: the
// functions looked up must be the ones called, and a library that cannot be loaded must leave the
// feature failing with its reason instead of the program crashing.
#include "engine/core/log.h"
#include "engine/render/stream_picture.h"
#include "platform/http/curl_http_client.h"
#include "platform/loading/shared_library.h"
#include "platform/video/ffmpeg/ffmpeg_video_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::SharedLibrary;

// Open goes through the names in order and returns null only when none of them loads. The error
// must then name both candidates, so a player's log shows everything that was tried.
TEST(SharedLibrary, NamesWhatIsMissingAndFindsWhatIsThere) {
    std::string error;
    EXPECT_EQ(SharedLibrary::Open({"libbinwhirl-none.so.1", "libbinwhirl-none.so.2"}, error), nullptr);
    EXPECT_NE(error.find("libbinwhirl-none.so.1"), std::string::npos) << error;
    EXPECT_NE(error.find("libbinwhirl-none.so.2"), std::string::npos) << error;

    error.clear();
    // The first name fails as above and the second loads, so one missing candidate is not an
    // error. name() gives the candidate that loaded, here the second.
    const auto c = SharedLibrary::Open({"libbinwhirl-none.so.1", "libc.so.6"}, error);
    ASSERT_NE(c, nullptr) << error;
    EXPECT_EQ(c->name(), "libc.so.6");
    // Taking the type from the declaration of strlen gives the looked-up pointer the real
    // signature, so the call below is made with the right arguments and result.
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(c->Find("strlen", length, error)) << error;
    EXPECT_EQ(length("seven"), 5u);
    EXPECT_FALSE(c->Find("binwhirl_no_such_function", length, error));
    EXPECT_NE(error.find("binwhirl_no_such_function"), std::string::npos) << error;
    EXPECT_NE(error.find("libc.so.6"), std::string::npos) << error;
}

// Handed to the player in place of its loader: null is the failure, and the text in error is what
// the test later looks for in the log.
const platform::FfmpegLibrary* NoFfmpeg(std::string& error) {
    error = "no FFmpeg on this test's machine";
    return nullptr;
}

const platform::CurlLibrary* NoCurl(std::string& error) {
    error = "no libcurl on this test's machine";
    return nullptr;
}

/// The log's lines while it lives.
class LogLines {
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor. The lambda holds
    // this, so the object must stay where it was made. Each line is copied into a string because a
    // string_view does not own its text.
    LogLines() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Without this the log would go on calling a lambda whose object is gone.
    ~LogLines() { engine::Log::SetSink(previous_); }
    bool Mention(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

TEST(FfmpegLoadedWhenUsed, TheIntroductionVideoDecodesThroughTheLoadedFunctions) {
    platform::FfmpegVideoPlayer player(BINWHIRL_CONTENT_DIR, true);
    player.Open("Video/intro.webm");
    ASSERT_FALSE(player.failed());
    ASSERT_EQ(player.state(), platform::VideoPlayer::State::Ready);
    EXPECT_GT(player.durationMs(), 0);
    EXPECT_GT(player.aspect(), 0.0f);
    player.Play();
    // Thirty steps of 1/30 s make one second of play, so the position asked for below, past 900
    // ms, leaves a tenth of a second of slack.
    for (int frame = 0; frame < 30; ++frame) player.Update(1.0 / 30.0);
    const auto picture = player.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->version(), 1u) << "frames should have been decoded and shown";
    EXPECT_GT(player.positionMs(), 900);
    // Back to the start through the loaded seek and flush, and playing on from there.
    player.Stop();
    player.Play();
    player.Update(0.5);
    EXPECT_EQ(player.state(), platform::VideoPlayer::State::Playing);
}

TEST(FfmpegLoadedWhenUsed, WithoutTheLibrariesAVideoFailsAsAnUnreadableFileWithTheReason) {
    LogLines log;
    platform::FfmpegVideoPlayer player(BINWHIRL_CONTENT_DIR, true, &NoFfmpeg);
    player.Open("Video/intro.webm");
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.state(), platform::VideoPlayer::State::AtEnd);
    EXPECT_EQ(player.picture(), nullptr);
    EXPECT_TRUE(log.Mention("Video/intro.webm") && log.Mention("no FFmpeg on this test's machine"));
    // The game goes on calling it as it would a player at its end.
    player.Play();
    player.Update(0.1);
    player.Stop();
    EXPECT_EQ(player.state(), platform::VideoPlayer::State::AtEnd);
}

TEST(CurlLoadedWhenUsed, WithoutLibcurlARequestFailsInALaterPumpWithTheReason) {
    platform::CurlHttpClient client(platform::CurlHttpClient::Limits{}, &NoCurl);
    std::optional<platform::HttpResponse> answer;
    platform::HttpRequest request =
        client.Get("http://127.0.0.1:9/", [&](const platform::HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "Get must return before the answer";
    // The answer is delivered through Pump, so the loop keeps calling it. The five-second limit
    // turns an answer that never comes into a failed assertion instead of a hung test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answer && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        client.Pump();
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, platform::HttpResponse::Outcome::NetworkError);
    EXPECT_NE(answer->error.find("no libcurl on this test's machine"), std::string::npos) << answer->error;
}

} // namespace
