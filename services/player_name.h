#pragma once

#include <string>

/// The name a player gives the local games service. It is outside input: shown as text, never used
/// in a path or interpreted, and limited in length so that a row always has room for it.
class PlayerName {
public:
    /// Characters (not bytes) a name may have.
    static constexpr std::size_t kMostCharacters = 16;

    /// The name cut to a valid one: whole UTF-8 characters only, no control characters, no spaces
    /// at either end, at most kMostCharacters. Empty when nothing of it is left.
    static std::string Cleaned(const std::string& raw);
    /// `name` with `typed` added, as far as it stays within the limit.
    static std::string Append(const std::string& name, const std::string& typed);
    /// `name` without its last character.
    static std::string WithoutLast(const std::string& name);
    static std::size_t CharacterCount(const std::string& name);
};
