#include "catalogue/content_document.h"

#include "engine/core/log.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace {

platform::ContentStore* Content(const std::string& fileName) {
    auto* content = platform::PlatformServices::Current().content;
    if (!content) engine::Log::Error("document " + fileName + " not read: no content store");
    return content;
}

bool TooLarge(std::uintmax_t bytes, std::string_view fileName) {
    if (bytes <= ContentDocument::kMaxBytes) return false;
    engine::Log::Warning("document " + std::string(fileName) + " refused: " + std::to_string(bytes) +
                         " bytes, more than the limit of " + std::to_string(ContentDocument::kMaxBytes));
    return true;
}

/// Looks at the size on disk first, so that an oversized file is never read into memory at all.
bool RefusedBySize(const platform::ContentStore& content, const std::string& fileName) {
    if (!platform::ContentStore::IsSafeRelativePath(fileName)) return false;  // the store reports it
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(content.Root() / fileName, ec);
    return !ec && TooLarge(bytes, fileName);
}

struct PendingFetch {
    bool arrived = false;
    std::optional<std::string> text;
};

std::optional<nlohmann::json> Parse(std::string_view text, std::string_view fileName) {
    if (TooLarge(text.size(), fileName)) return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        engine::Log::Warning("document " + std::string(fileName) + " is not valid JSON");
        return std::nullopt;
    }
    return document;
}

} // namespace

std::optional<std::string> ContentDocument::Read(const std::string& fileName) {
    auto* content = Content(fileName);
    if (!content || RefusedBySize(*content, fileName)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = content->Read(fileName, &error);
    if (!text) {
        engine::Log::Warning("document " + fileName + " not read: " + error);
        return std::nullopt;
    }
    if (TooLarge(text->size(), fileName)) return std::nullopt;
    return text;
}

engine::Routine ContentDocument::Fetch(std::string fileName, std::function<void(std::optional<std::string>)> done) {
    auto pending = std::make_shared<PendingFetch>();
    auto* content = Content(fileName);
    if (content && !RefusedBySize(*content, fileName)) {
        // The store's callback may outlive this routine (its owner can go first): it holds only the
        // shared result, never the routine.
        content->Fetch(fileName, [pending, fileName](std::optional<std::string> text, const std::string& error) {
            if (!text) engine::Log::Warning("document " + fileName + " not fetched: " + error);
            if (text && TooLarge(text->size(), fileName)) text.reset();
            pending->text = std::move(text);
            pending->arrived = true;
        });
        // The routine's own reference keeps the result alive while it waits, so the condition needs
        // only a plain pointer. It must not own anything: with GCC 12, a shared_ptr captured in the
        // co_await operand's temporary was released twice and crashed.
        const PendingFetch* result = pending.get();
        co_await engine::WaitUntil{[result] { return result->arrived; }};
    } else {
        co_await engine::NextFrame{};
    }
    if (done) done(std::move(pending->text));
}

std::optional<nlohmann::json> ContentDocument::ParseArray(std::string_view text, std::string_view fileName) {
    auto document = Parse(text, fileName);
    if (document && !document->is_array()) {
        engine::Log::Warning("document " + std::string(fileName) + " is not a JSON array");
        return std::nullopt;
    }
    return document;
}

std::optional<nlohmann::json> ContentDocument::ParseObject(std::string_view text, std::string_view fileName) {
    auto document = Parse(text, fileName);
    if (document && !document->is_object()) {
        engine::Log::Warning("document " + std::string(fileName) + " is not a JSON object");
        return std::nullopt;
    }
    return document;
}

std::string ContentDocument::LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}
