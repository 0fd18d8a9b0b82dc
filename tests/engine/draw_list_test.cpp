#include "engine/render/draw_list.h"
#include "engine/render/stream_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A window leaves a frame whose fingerprint did not change on screen, so a playing video must
// change it with every new frame even though its draw list stays the same.
TEST(DrawListTest, ANewFrameOfAStreamedPictureChangesTheFingerprint) {
    auto video = std::make_shared<engine::StreamPicture>();
    const std::vector<std::uint8_t> black(4 * 4 * 4, 0);
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    video->Publish(4, 4, black.data());
    engine::DrawList list;
    engine::StreamDraw draw;
    draw.picture = video;
    draw.rect = {0.0f, 0.0f, 100.0f, 100.0f};
    list.Add(0, 0, draw);
    const std::uint64_t before = list.Fingerprint();
    const std::uint64_t entryBefore = engine::DrawList::EntryFingerprint(list.entries().front());
    EXPECT_EQ(list.Fingerprint(), before) << "the same frame must keep its fingerprint";
    video->Publish(4, 4, white.data());
    EXPECT_NE(list.Fingerprint(), before);
    EXPECT_NE(engine::DrawList::EntryFingerprint(list.entries().front()), entryBefore);
}

} // namespace
