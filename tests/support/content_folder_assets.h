#pragma once

#include "engine/resources/asset_reader.h"

#include <optional>
#include <string>

namespace testsupport {

/// The game's own content folder as the tests' build staged it.
class ContentFolderAssets : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& path, std::string* error) const override;
};

} // namespace testsupport
