#pragma once

#include "engine/resources/asset_reader.h"

#include <map>
#include <optional>
#include <string>

namespace testsupport {

/// Assets a test puts in place by path, and nothing else.
class MemoryAssets : public engine::AssetReader {
public:
    std::map<std::string, std::string> files;

    std::optional<std::string> ReadAsset(const std::string& path, std::string* error) const override {
        auto it = files.find(path);
        if (it != files.end()) return it->second;
        if (error) *error = "no such file: " + path;
        return std::nullopt;
    }
};

} // namespace testsupport
