/*
 * Runs every document through both entry points of the loader, the direct read and the routine
 * that fetches over frames, and expects the same list and a single completion call with true from
 * each. Read and Fetch start from a list that already holds a record, so an empty result proves
 * that the loader replaced the old contents. Documents are first written into the fixture's own
 * content folder, then loaded by relative name. The last test covers pictures, where a missing
 * file shows as an invalid sprite.
 */
#include "catalogue/catalogue_loader.h"
#include "catalogue/content_document.h"
#include "catalogue/sprite_from_texture.h"
#include "engine/core/component.h"
#include "tests/catalogue/isolated_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::IsolatedServices;

std::string ShippedText(const std::string& file) {
    std::ifstream in(std::string(BINWHIRL_SOURCE_DIR) + "/content/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Loads a document both ways, as the screens do, and keeps what each reported.
class CatalogueLoaderTest : public ::testing::Test {
protected:
    struct Outcome {
        std::vector<CostumeModel> list;
        std::vector<bool> calls;
    };

    Outcome Read(const std::string& file) {
        Outcome outcome;
        outcome.list = {CostumeModel("left over", "from before")};
        CatalogueLoader::readCostumeFile(file, outcome.list, [&outcome](bool ok) { outcome.calls.push_back(ok); });
        return outcome;
    }

    // The routine keeps a pointer to the local outcome, so the frames must run before this
    // returns. The owner is woken first, then the routine starts, and three frames give it time to
    // complete.
    Outcome Fetch(const std::string& file) {
        Outcome outcome;
        outcome.list = {CostumeModel("left over", "from before")};
        auto& owner = services.runtime.CreateObject("Owner");
        auto* component = owner.AddComponent<engine::Component>();
        services.runtime.WakePending();
        component->StartRoutine(CatalogueLoader::GetJsonDataAndroid(
            file, &outcome.list, [&outcome](bool ok) { outcome.calls.push_back(ok); }));
        EXPECT_TRUE(outcome.calls.empty()) << "a fetch completes on a later frame, never within the call";
        services.Frames(3);
        return outcome;
    }

    IsolatedServices services;
};

TEST_F(CatalogueLoaderTest, AFetchAndADirectReadGiveEqualLists) {
    services.Write("Costumes.json", ShippedText("Costumes.json"));
    const Outcome read = Read("Costumes.json");
    const Outcome fetched = Fetch("Costumes.json");

    // Guards the comparison below: two empty lists would also be equal.
    ASSERT_GT(read.list.size(), 1u);
    EXPECT_EQ(fetched.list, read.list);
    EXPECT_EQ(read.calls, std::vector<bool>{true});
    EXPECT_EQ(fetched.calls, std::vector<bool>{true});
}

TEST_F(CatalogueLoaderTest, UnusableDocumentsGiveAnEmptyListAndStillCompleteOnceWithTrue) {
    services.Write("Empty.json", "[]");
    services.Write("Garbage.json", "\x01\x02 definitely { not [ json");
    services.Write("Object.json", R"({"id": 3})");
    // Missing.json is never written, and the last name points outside the content folder. Both
    // must end like an empty array, not with a false or absent call.
    for (const char* file : {"Empty.json", "Garbage.json", "Object.json", "Missing.json", "../outside.json"}) {
        SCOPED_TRACE(file);
        const Outcome read = Read(file);
        const Outcome fetched = Fetch(file);
        EXPECT_TRUE(read.list.empty());
        EXPECT_TRUE(fetched.list.empty());
        EXPECT_EQ(read.calls, std::vector<bool>{true});
        EXPECT_EQ(fetched.calls, std::vector<bool>{true});
    }
}

TEST_F(CatalogueLoaderTest, AnOversizedDocumentIsRefusedBeforeItIsParsed) {
    // 50 MB of an array that is valid as far as it goes: parsing it would take seconds and memory.
    {
        // The inner scope closes the stream, so the whole file is on disk before it is read.
        std::ofstream out(services.root() / "Huge.json", std::ios::binary);
        out << '[';
        std::string block;
        for (int i = 0; i < 4096; ++i) block += "1,";
        // Each block is 4096 times two characters, 8192 bytes, so 6400 blocks follow the bracket
        // and the file ends at 52,428,801 bytes.
        for (std::size_t written = 0; written < 50u * 1024 * 1024; written += block.size()) out << block;
    }
    const Outcome read = Read("Huge.json");
    EXPECT_TRUE(read.list.empty());
    EXPECT_EQ(read.calls, std::vector<bool>{true});
    EXPECT_TRUE(services.Logged("Huge.json refused")) << "no log line names the refused document";

    // Without this the line logged by the direct read would satisfy the check for the fetch.
    services.logLines.clear();
    const Outcome fetched = Fetch("Huge.json");
    EXPECT_TRUE(fetched.list.empty());
    EXPECT_EQ(fetched.calls, std::vector<bool>{true});
    EXPECT_TRUE(services.Logged("Huge.json refused"));
}

TEST_F(CatalogueLoaderTest, APictureThatIsMissingGivesAnEmptySprite) {
    services.Write("CostumePreview/chef.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="300"></svg>)");
    // The name is given without its extension, and the size comes from the width and height of the
    // SVG.
    const engine::Sprite chef = SpriteFromTexture::SpriteFromTexture2D(services.runtime, "CostumePreview/chef");
    EXPECT_TRUE(chef.valid());
    EXPECT_EQ(chef.pixelSize.x, 240.0f);
    EXPECT_EQ(chef.pixelSize.y, 300.0f);
    EXPECT_EQ(chef.pivot.x, 0.5f);
    EXPECT_EQ(chef.pivot.y, 0.5f);

    EXPECT_FALSE(SpriteFromTexture::SpriteFromTexture2D(services.runtime, "CostumePreview/nobody").valid());
}

} // namespace
