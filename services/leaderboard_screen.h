#pragma once

#include "engine/core/component.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class UIImage;
class UIText;
} // namespace engine

/// The local games service's leaderboards: a tab per ranked mode in its colour, the board's rows
/// (place, name, score, date) with the player's own best row highlighted, and the player's place and
/// best under them. Back or the close button closes it.
class LeaderboardScreen : public engine::Component {
public:
    static constexpr std::size_t kRows = 20;

    struct Row {
        engine::ObjectHandle object;
        engine::ComponentHandle<engine::UIImage> highlight;
        engine::ComponentHandle<engine::UIText> place;
        engine::ComponentHandle<engine::UIText> name;
        engine::ComponentHandle<engine::UIText> score;
        engine::ComponentHandle<engine::UIText> date;
    };
    std::array<Row, kRows> rows;
    /// Per ranked mode 1 to 3: the tab's picture, switched between chosen and not.
    std::array<engine::ComponentHandle<engine::UIImage>, 3> tabs;
    engine::ComponentHandle<engine::UIText> playerLine;
    engine::ComponentHandle<engine::UIText> emptyText;

    void Start() override;
    void Update() override;

    /// Shows the board of a ranked mode, 1 to 3.
    void ShowBoard(int levelCode);
    void CloseButtonPressed();
    int shownLevel() const { return shown_; }

    /// "2027-01-01" for a moment, on the given offset from UTC.
    static std::string DateText(std::int64_t unixSeconds, int utcOffsetSeconds);

private:
    int shown_ = 1;
};
