#include "engine/resources/resources.h"

#include "engine/core/log.h"
#include "engine/resources/asset_reader.h"

#include <cstdlib>
#include <cstring>
#include <regex>

namespace engine {

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::optional<float> SvgAttribute(const std::string& head, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)");
    std::smatch m;
    if (!std::regex_search(head, m, pattern)) return std::nullopt;
    return std::strtof(m[1].str().c_str(), nullptr);
}
} // namespace

std::optional<Vector2> Resources::ImageSize(const std::string& file, const std::string& bytes) {
    if (EndsWith(file, ".png")) {
        // Width and height are the first two fields of the IHDR chunk, big-endian.
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
        auto be32 = [&](std::size_t at) {
            return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24) |
                   (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                   (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
        };
        return Vector2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    }
    const std::size_t start = bytes.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::size_t end = bytes.find('>', start);
    const std::string head = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto w = SvgAttribute(head, "width");
    const auto h = SvgAttribute(head, "height");
    if (w && h) return Vector2{*w, *h};
    const std::regex viewBox("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
    std::smatch m;
    if (std::regex_search(head, m, viewBox)) {
        return Vector2{std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
    }
    return std::nullopt;
}

const Sprite& Resources::LoadSprite(const std::string& path, float pixelsPerUnit) {
    const auto key = std::make_pair(path, pixelsPerUnit);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    Sprite sprite;
    sprite.path = path;
    sprite.pixelsPerUnit = pixelsPerUnit;
    if (reader_ && !path.empty()) {
        for (const char* extension : {".svg", ".png"}) {
            const std::string file = path + extension;
            std::string error;
            auto bytes = reader_->ReadAsset(file, &error);
            if (!bytes) continue;
            if (auto size = ImageSize(file, *bytes)) {
                sprite.file = file;
                sprite.pixelSize = *size;
                break;
            }
            Log::Warning("picture without a readable size: " + file);
        }
    }
    if (!sprite.valid() && !path.empty()) Log::Warning("picture not found: " + path);
    return sprites_.emplace(key, sprite).first->second;
}

std::optional<std::string> Resources::LoadText(const std::string& file, std::string* error) const {
    if (!reader_) {
        if (error) *error = "no content store";
        return std::nullopt;
    }
    return reader_->ReadAsset(file, error);
}

} // namespace engine
