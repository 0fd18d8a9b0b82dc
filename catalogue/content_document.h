#pragma once

#include "engine/routines/routine.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Reading the game's JSON documents from the session's content store: by a direct read, or by a
/// fetch whose result arrives on a later frame. Every failure is logged and reported as no text, so
/// that callers can fall back to an empty list instead of failing a screen.
class ContentDocument {
public:
    /// Larger documents are refused before they are read or parsed: the biggest the game ships is a
    /// few dozen kilobytes, and a damaged or planted file must not stall a frame or exhaust memory.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

    /// The whole text, or nothing when the document is missing, unreadable or too large.
    static std::optional<std::string> Read(const std::string& fileName);

    /// A routine for the caller to start on its component: it starts the fetch at once, resumes on
    /// the frame after the text has arrived and then hands it to `done` (nothing on failure). Never
    /// calls `done` synchronously, so callers see the same order of events in every case.
    static engine::Routine Fetch(std::string fileName, std::function<void(std::optional<std::string>)> done);

    /// Parses a document whose top level must be an array; nothing (logged) for anything else.
    static std::optional<nlohmann::json> ParseArray(std::string_view text, std::string_view fileName);
    /// Parses a document whose top level must be an object; nothing (logged) for anything else.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string_view fileName);

    /// Lower-case ASCII copy, for matching record keys without regard to case.
    static std::string LowerAscii(std::string_view text);
};
