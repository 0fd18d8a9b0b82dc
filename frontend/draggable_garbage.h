#pragma once

#include "engine/core/component.h"

class MainMenu;

/// The trigger area of the menu's draggable piece: tells the menu which of the gift, play and
/// outfit buttons the piece is over.
class DraggableGarbage : public engine::Component {
public:
    static constexpr const char* kGiftTag = "giftButton";
    static constexpr const char* kPlayTag = "playButton";
    static constexpr const char* kOutfitTag = "outfitButton";

    engine::ComponentHandle<MainMenu> menu;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetFlag(const engine::Collider& other, bool overlapping);
};
