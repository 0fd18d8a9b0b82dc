/*
 * Checks reading documents below one root folder: the bytes that come back, the paths that are
 * refused, the errors given, and the moment a fetch answers. Each test works on a temporary folder
 * of its own, filled by the fixture. Stores made by the fixture post their callbacks into its
 * queue, where they wait until the test runs a frame, so a test can look at the state between a
 * request and its answer.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/content_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace std::string_literals;

/// A content root with a few documents, plus a frame queue standing in for the runtime.
class ContentStoreTest : public ::testing::Test {
protected:
    ContentStoreTest() {
        // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
        // string.
        std::string pattern = (fs::path(::testing::TempDir()) / "binwhirl-content-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        base_ = pattern;
        fs::create_directories(base_ / "content" / "levels");
        Write("content/levels/01.json", R"({"bins":3})");
        Write("content/binary.dat", binary_);
        // Lies beside the root, so a path that climbs out would find a real file, and a refusal
        // cannot be mistaken for a missing one.
        Write("secret.txt", "outside the root");
    }
    ~ContentStoreTest() override {
        // With an error code remove_all reports a failed removal instead of throwing, which would
        // end the program from a destructor.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    void Write(const std::string& relative, const std::string& bytes) {
        // The folder must exist already, as a stream creates none. The temporary stream closes at
        // the end of the statement, so the bytes are there for the next read.
        std::ofstream(base_ / relative, std::ios::binary) << bytes;
    }
    /// Runs what has been posted so far, as the next frame would.
    void RunFrame() {
        std::vector<std::function<void()>> frame;
        // Emptied before running, so that a callback that posts another leaves it for the next
        // frame and does not grow the vector being walked.
        frame.swap(posted_);
        for (auto& callback : frame) callback();
    }
    ContentStore MakeStore() {
        // The callback refers to the fixture, not to the store, so the queue outlives a store that
        // is destroyed early.
        return ContentStore(base_ / "content", [this](std::function<void()> callback) {
            posted_.push_back(std::move(callback));
        });
    }

    fs::path base_;
    std::vector<std::function<void()>> posted_;
    // The s suffix keeps the length; as a plain C string this would end at its first byte, a zero.
    // The line end and 0x1A are bytes that reading as text may alter on some systems.
    const std::string binary_ = "\x00\x01\xFF\r\n\x1A end"s;
};

TEST_F(ContentStoreTest, ReadsDocumentsBytesAsStored) {
    const ContentStore store = MakeStore();
    EXPECT_EQ(store.Root(), base_ / "content");
    std::string error;
    EXPECT_EQ(store.Read("levels/01.json", &error), std::optional<std::string>(R"({"bins":3})"));
    EXPECT_EQ(error, "");
    EXPECT_EQ(store.Read("binary.dat"), std::optional<std::string>(binary_));
    EXPECT_TRUE(store.Exists("levels/01.json"));
    EXPECT_FALSE(store.Exists("levels"));  // a folder is not a document
    EXPECT_FALSE(store.Exists("levels/02.json"));
}

TEST_F(ContentStoreTest, RefusesPathsThatCouldLeaveTheRoot) {
    const ContentStore store = MakeStore();
    // Some of these would stay inside the root, such as "levels/.." or "levels//01.json", and are
    // refused all the same. The last one holds a zero byte: cut off there, it would name a
    // document that exists.
    const std::vector<std::string> refused = {
        "/etc/passwd", "../x",  "a/../../x", "", "..", "levels/..", "../secret.txt", "levels/../../secret.txt",
        "./levels/01.json", "levels//01.json", "levels/", "..\\secret.txt", "levels\\01.json", "C:/x",
        "levels/01.json\0/x"s,
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ContentStore::IsSafeRelativePath(path));
        EXPECT_FALSE(store.Exists(path));
        std::string error;
        EXPECT_EQ(store.Read(path, &error), std::nullopt);
        EXPECT_THAT(error, HasSubstr("refused path '" + path + "'"));
        EXPECT_EQ(store.Read(path), std::nullopt);  // no error out-parameter is fine too
    }
    // Dots matter only when they make up a whole "." or ".." segment. The check looks at the
    // spelling alone, so these files need not exist.
    for (const char* path : {"a", "levels/01.json", "a..b/..c/...", ".hidden", "x/y/z.png"}) {
        EXPECT_TRUE(ContentStore::IsSafeRelativePath(path)) << path;
    }
}

TEST_F(ContentStoreTest, MissingOrUnreadableFileGivesAnErrorNamingIt) {
    const ContentStore store = MakeStore();
    std::string error;
    EXPECT_EQ(store.Read("levels/99.json", &error), std::nullopt);
    EXPECT_THAT(error, HasSubstr("levels/99.json"));
    EXPECT_THAT(error, HasSubstr("No such file"));
    error.clear();
    EXPECT_EQ(store.Read("levels", &error), std::nullopt);  // a folder
    EXPECT_THAT(error, HasSubstr("'levels'"));
}

TEST_F(ContentStoreTest, FetchCallsBackOnALaterFrameOnly) {
    int calls = 0;
    std::optional<std::string> got;
    // Starts non-empty, so the empty string expected later must have come from the callback.
    std::string gotError = "unset";
    {
        const ContentStore store = MakeStore();
        store.Fetch("levels/01.json", [&](std::optional<std::string> text, const std::string& error) {
            ++calls;
            got = std::move(text);
            gotError = error;
        });
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(posted_.size(), 1u);
    }  // the store may be gone by the time the frame runs
    RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, std::optional<std::string>(R"({"bins":3})"));
    EXPECT_EQ(gotError, "");
    // A second frame shows that the callback was posted once and is not kept.
    RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ContentStoreTest, FetchReportsErrorsOnALaterFrameToo) {
    const ContentStore store = MakeStore();
    std::vector<std::string> errors;
    auto done = [&](std::optional<std::string> text, const std::string& error) {
        EXPECT_EQ(text, std::nullopt);
        errors.push_back(error);
    };
    store.Fetch("levels/99.json", done);
    store.Fetch("../secret.txt", done);
    // Even a refused path, which needs no reading, is not reported from within Fetch, so callers
    // meet a single order of events.
    EXPECT_THAT(errors, ::testing::IsEmpty());
    RunFrame();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("levels/99.json"));
    EXPECT_THAT(errors[1], HasSubstr("refused path '../secret.txt'"));
}

TEST(ContentStore, NeedsAWayToPostToALaterFrame) {
    // The null becomes an empty std::function, which is rejected on construction and not at the
    // first fetch.
    EXPECT_THROW(ContentStore("content", nullptr), std::invalid_argument);
}

} // namespace
} // namespace platform
