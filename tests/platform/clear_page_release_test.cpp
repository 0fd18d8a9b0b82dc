// Pages handed back read as zeros from then on: a page with one byte of content handed back, or a
// page shared with the memory around the range, would lose pixels or someone else's data.
#include "platform/sdl/clear_page_release.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

namespace clear_page_release_test {

/// Whole pages of their own, so that what the system keeps of each can be asked (mincore).
class Pages {
public:
    explicit Pages(std::size_t count) : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), count_(count) {
        void* at = mmap(nullptr, size_ * count_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = at == MAP_FAILED ? nullptr : static_cast<unsigned char*>(at);
        // Every page written, so that each starts resident, clear or not.
        if (base_) std::memset(base_, 0, size_ * count_);
    }
    ~Pages() {
        if (base_) munmap(base_, size_ * count_);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    unsigned char* page(std::size_t i) const { return base_ + i * size_; }
    std::size_t pageSize() const { return size_; }
    std::size_t bytes() const { return size_ * count_; }
    /// Which pages the system holds; asked before any read, since a read brings a page back.
    std::vector<bool> Resident() const {
        std::vector<unsigned char> held(count_, 0);
        std::vector<bool> out(count_, false);
        if (mincore(base_, size_ * count_, held.data()) != 0) return out;
        for (std::size_t i = 0; i < count_; ++i) out[i] = (held[i] & 1) != 0;
        return out;
    }
    std::vector<unsigned char> Copy() const { return {base_, base_ + size_ * count_}; }

private:
    std::size_t size_;
    std::size_t count_;
    unsigned char* base_ = nullptr;
};

TEST(ClearPageReleaseTest, HandsBackOnlyWholePagesOfZerosAndKeepsEveryByte) {
    Pages pages(6);
    ASSERT_NE(pages.page(0), nullptr);
    const std::size_t size = pages.pageSize();
    // 0: clear. 1: one byte of content at its very end. 2, 3: clear (one call for both).
    // 4: content in its first byte. 5: clear.
    pages.page(1)[size - 1] = 0x01;
    pages.page(4)[0] = 0x80;
    const std::vector<unsigned char> before = pages.Copy();

    EXPECT_EQ(platform::ReleaseClearPages(pages.page(0), pages.bytes()), 4 * size);
    EXPECT_EQ(pages.Resident(), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(pages.Copy(), before);
}

TEST(ClearPageReleaseTest, LeavesAlonePagesTheRangeCoversOnlyInPart) {
    struct Case {
        const char* name;
        std::size_t startInPage; ///< where the range starts within page 1
        std::size_t endInPage;   ///< where it ends within page 4 (its bytes before this one)
        /// The others' bytes beside the range are zeros now: their page is still theirs too, and
        /// handing it back would lose what another thread writes there in the meantime.
        bool othersClear;
    };
    const Case cases[] = {
        {"starts and ends mid-page", 100, 200, false},
        {"starts and ends mid-page, all clear", 100, 200, true},
        {"starts on a page, ends a byte short of one, all clear", 0, 4095, true},
        {"starts a byte into a page, ends on one, all clear", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pages pages(6);
        ASSERT_NE(pages.page(0), nullptr);
        const std::size_t size = pages.pageSize();
        ASSERT_LT(c.endInPage, size);
        // Others' bytes just outside the range, on the pages it shares with them; zeros inside.
        if (!c.othersClear && c.startInPage > 0) pages.page(1)[c.startInPage - 1] = 0x5A;
        if (!c.othersClear) pages.page(4)[c.endInPage] = 0xA5;
        const std::vector<unsigned char> before = pages.Copy();
        unsigned char* start = pages.page(1) + c.startInPage;
        const std::size_t bytes = static_cast<std::size_t>(pages.page(4) + c.endInPage - start);

        const std::size_t released = platform::ReleaseClearPages(start, bytes);
        const std::vector<bool> resident = pages.Resident();
        const std::vector<unsigned char> after = pages.Copy();
        // Pages 2 and 3 lie wholly inside, and page 1 too when the range starts on it.
        const bool firstWhole = c.startInPage == 0;
        EXPECT_EQ(released, (firstWhole ? 3 : 2) * size);
        EXPECT_EQ(resident, (std::vector<bool>{true, !firstWhole, false, false, true, true}));
        EXPECT_EQ(after, before);
    }
}

} // namespace clear_page_release_test
#endif
