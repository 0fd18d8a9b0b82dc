#include "engine/resources/resources.h"

#include "engine/core/log.h"
#include "engine/resources/asset_reader.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// What the C locale counts as white space, as a pattern's \s does.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigitOrDot(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsNumberChar(char c) { return IsDigitOrDot(c) || c == '-'; }

/// Reads the SVG root by hand: a std::regex is compiled on every call, and compiling one costs far
/// more than the scan (tens of milliseconds over the pictures of a screen, on the thread that opens
/// it). Each reader below moves `at` past what it read and fails without reading anything.
std::size_t SkipSpaces(const std::string& s, std::size_t at) {
    while (at < s.size() && IsSpace(s[at])) ++at;
    return at;
}

/// `name`, spaces, '=', spaces, a quote, spaces: where the value starts, or npos.
std::size_t ValueStart(const std::string& s, std::size_t at, const char* name) {
    const std::size_t length = std::strlen(name);
    if (s.compare(at, length, name) != 0) return std::string::npos;
    at = SkipSpaces(s, at + length);
    if (at >= s.size() || s[at] != '=') return std::string::npos;
    at = SkipSpaces(s, at + 1);
    if (at >= s.size() || (s[at] != '"' && s[at] != '\'')) return std::string::npos;
    return SkipSpaces(s, at + 1);
}

/// A run of one or more characters that `accepts`; its end, or npos for none.
template <typename Accepts>
std::size_t RunEnd(const std::string& s, std::size_t at, Accepts accepts) {
    const std::size_t start = at;
    while (at < s.size() && accepts(s[at])) ++at;
    return at == start ? std::string::npos : at;
}

/// Spaces and commas between the numbers of a viewBox, one at least.
std::size_t SeparatorEnd(const std::string& s, std::size_t at) {
    return RunEnd(s, at, [](char c) { return IsSpace(c) || c == ','; });
}

float NumberAt(const std::string& s, std::size_t from, std::size_t to) {
    return std::strtof(s.substr(from, to - from).c_str(), nullptr);
}

/// The number a root attribute starts with (width="120", width='120px'), at its first place after
/// white space where one is.
std::optional<float> SvgAttribute(const std::string& head, const char* name) {
    for (std::size_t at = 0; at < head.size(); ++at) {
        if (!IsSpace(head[at])) continue;
        const std::size_t value = ValueStart(head, at + 1, name);
        if (value == std::string::npos) continue;
        const std::size_t end = RunEnd(head, value, IsDigitOrDot);
        if (end != std::string::npos) return NumberAt(head, value, end);
    }
    return std::nullopt;
}

/// The width and height of the first viewBox that states four numbers.
std::optional<Vector2> SvgViewBoxSize(const std::string& head) {
    for (std::size_t at = head.find("viewBox"); at != std::string::npos; at = head.find("viewBox", at + 1)) {
        std::size_t end = ValueStart(head, at, "viewBox");
        // The origin may be negative; the size never is.
        for (int i = 0; i < 2 && end != std::string::npos; ++i) {
            end = RunEnd(head, end, IsNumberChar);
            if (end != std::string::npos) end = SeparatorEnd(head, end);
        }
        const std::size_t widthStart = end;
        if (end != std::string::npos) end = RunEnd(head, end, IsDigitOrDot);
        const std::size_t widthEnd = end;
        if (end != std::string::npos) end = SeparatorEnd(head, end);
        const std::size_t heightStart = end;
        if (end != std::string::npos) end = RunEnd(head, end, IsDigitOrDot);
        if (end != std::string::npos) {
            return Vector2{NumberAt(head, widthStart, widthEnd), NumberAt(head, heightStart, end)};
        }
    }
    return std::nullopt;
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
    return SvgViewBoxSize(head);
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
