#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The GL probe's answer of the run before, kept in the user's cache folder with the settings it
/// was given under (the display and the variables that choose a GL driver), so that a start on the
/// same display need not wait for a child to load a GL driver before its window can draw. A kept
/// answer is only a start's guess: the probe still runs and puts right what it keeps.
class KeptGlAnswer {
public:
    /// Keeps nothing with an empty file name.
    explicit KeptGlAnswer(std::filesystem::path file) : file_(std::move(file)) {}
    /// `gl_renderer` in the game's folder of the user's cache; empty where there is none.
    static std::filesystem::path DefaultFile();

    /// The answer kept for the settings of this process; nothing when none is, or it was kept
    /// under other settings.
    std::optional<std::string> Read() const;
    /// Keeps `answer` for the settings of this process, in place of what was kept.
    void Store(const std::string& answer) const;

    /// The settings an answer holds for, as one line.
    static std::string Settings();

private:
    std::filesystem::path file_;
};

} // namespace platform
