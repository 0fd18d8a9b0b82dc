#pragma once

#include "tools/sound_synth/score.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sound_synth {

/// A score that cannot be read; what() starts with "line N: " so that the composer finds it.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message);
    int line() const { return line_; }
    /// The message without its line number.
    const std::string& problem() const { return problem_; }

private:
    int line_;
    std::string problem_;
};

/// Reads the text format described in tools/sound_synth/README.md. Throws ScoreError on the first
/// line that is wrong, rather than guessing: a mistyped setting would otherwise just sound off.
Score ParseScore(std::string_view text);

/// "C4" is 60, "F#3" 54, "Bb5" 82. -1 when the text is no note name.
int ParseNoteName(std::string_view text);

} // namespace sound_synth
