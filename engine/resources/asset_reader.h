#pragma once

#include <optional>
#include <string>

namespace engine {

/// Read access to the shipped content, by path relative to the content folder.
class AssetReader {
public:
    virtual ~AssetReader() = default;
    virtual std::optional<std::string> ReadAsset(const std::string& relativePath, std::string* error) const = 0;
};

} // namespace engine
