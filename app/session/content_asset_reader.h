#pragma once

#include "engine/resources/asset_reader.h"
#include "platform/storage/content_store.h"

namespace app {

/// Lets the runtime read pictures, fonts and sounds from the game's content store.
class ContentAssetReader : public engine::AssetReader {
public:
    explicit ContentAssetReader(const platform::ContentStore& store) : store_(store) {}
    std::optional<std::string> ReadAsset(const std::string& relativePath, std::string* error) const override {
        return store_.Read(relativePath, error);
    }

private:
    const platform::ContentStore& store_;
};

} // namespace app
