#pragma once

#include "catalogue/costume_model.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "progression/preference_keys.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Touch;
class AudioClip;
class AudioSource;
class UIText;
} // namespace engine

/// The wardrobe and store, an overlay tagged "storeMenu" that lives from its opening to its close.
/// Three sections (costumes, worlds, power-ups) each show their catalogue as a strip of pictures
/// the player swipes one item at a time; the centred item is enlarged and described below. Earned
/// costumes are worn here; worlds and power-ups are bought with coins and then used.
class CreateProfile : public engine::Component {
public:
    enum Sections { costumes = 0, worlds = 1, powerups = 2 };

    static constexpr const char* kCostumesDocument = "Costumes.json";
    static constexpr const char* kWorldsDocument = "Worlds.json";
    static constexpr const char* kPowerupsDocument = "Powerups.json";
    static constexpr const char* kDefaultCostumeName = "costume_executive";
    static constexpr const char* kDefaultCostumePreview = "CostumePreview/executive";
    /// The strip eases to a new page within this many seconds.
    static constexpr float kLerpSeconds = 0.333f;
    /// The drag the saved costume's steps are taken with at opening.
    static constexpr float kOpeningStepDrag = -50.0f;
    static constexpr float kLongScreenTabDrop = 10.0f;

    // ---- Settings of the screen definition ------------------------------------------------------------
    /// Drag in screen pixels beyond which a swipe is taken.
    float swipeThrustHold = 30.0f;
    /// Gap between two pictures of the strip, canvas units.
    float spaceBetweenProfileImages = 30.0f;
    /// Scale of the centred picture; 1.2 for costumes and worlds, 1 for power-ups.
    engine::Vector2 bigScale{1.2f, 1.2f};
    engine::Vector2 smallScale{0.7f, 0.7f};
    engine::Color shadowColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Color silhouetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    const char* selectedCostumeIndexKey = WardrobeKeys::selectedCostumeIndexKey;

    // ---- Elements of the screen definition --------------------------------------------------------------
    /// The three section tabs, with their active and inactive pictures.
    std::array<engine::ObjectHandle, 3> sectionButtons;
    std::array<std::string, 3> activeButtons;
    std::array<std::string, 3> offButtons;
    /// The picture copied once per item into the strip; it carries the default costume's picture.
    engine::ObjectHandle dinoCostume;
    engine::ObjectHandle scrollWindow;
    /// The visible window; its width is the page width.
    engine::ObjectHandle cartoonWindow;
    engine::ComponentHandle<engine::UIText> costumeName;
    engine::ObjectHandle descriptionPanel;
    engine::ComponentHandle<engine::UIText> description;
    engine::ComponentHandle<engine::UIText> remaining;
    engine::ObjectHandle tickMark;
    engine::ObjectHandle shareButton;
    engine::ObjectHandle buyButton;
    engine::ComponentHandle<engine::UIText> buttonText;
    std::string useButtonSprite;
    std::string playButton;
    engine::ObjectHandle buyWithCoinsButton;
    engine::ObjectHandle pricePanel;
    engine::ComponentHandle<engine::UIText> priceText;
    engine::ComponentHandle<engine::UIText> coinText;
    engine::ComponentHandle<engine::AudioSource> sfx;
    std::shared_ptr<const engine::AudioClip> buttonSectionSFX;
    std::shared_ptr<const engine::AudioClip> purchaseItemSFX;
    /// The frames of the three tabs, moved down on long screens.
    engine::ObjectHandle costumeButton;
    engine::ObjectHandle worldButton;
    engine::ObjectHandle powerupButton;

    // ---- State --------------------------------------------------------------------------------------------
    int sectionIndex = costumes;
    /// 1-based number of the centred item.
    int index = 1;
    float wide = 0.0f;
    float screenPosition = 0.0f;
    float lastScreenPosition = 0.0f;
    float lerpPage = 0.0f;
    float lerpTimer = kLerpSeconds;
    /// Current drag in screen pixels, positive to the right.
    float dragAmount = 0.0f;
    float mousePositionStartX = 0.0f;
    bool canSwipe = false;
    bool canUpdate = false;
    bool isUnlocked = false;
    bool isWorldUnlocked = false;
    bool isPowerupUnlocked = false;
    bool isMuted = false;
    /// The records of the open section's document, in strip order.
    std::vector<CostumeModel> costumeList;
    /// The strip's pictures, item 1 first.
    std::vector<engine::ObjectHandle> images;

    void Awake() override;
    void Update() override;

    // ---- Section tabs and the controls' handlers ------------------------------------------------------------
    void CostumesButton();
    void WorldsButton();
    void PowerUpsButton();
    void useButtonPressed();
    void BuyWithCoinsPressed();
    void ShareButtonPressed();
    void backButtonPressed();

    // ---- Steps the handlers are made of ------------------------------------------------------------------------
    void processInput(float drag);
    /// A drag to the left is a forward step, to the right a backward one.
    void OnSwipeComplete(float drag);
    void scrollToSavedIndex();
    void updateTextButtonWithIndex(int item);
    void ShowWorldPorweUpMenu(int item);
    void SelectWorld(const CostumeModel& record);
    void PurchaseWithCoinsSuccess(const std::string& key, int coins, int price);
    void useButtonDismissScroll();
    void RemoveCurrentImages();
    void SetButtonScale(int section);

    /// The record of a strip item in the open section, or null (item 1 of the costumes, out of range).
    const CostumeModel* RecordOfItem(int item) const;
    /// Where the strip eases to: the offset that centres the item.
    float PageOffset(int item) const { return (wide + spaceBetweenProfileImages) * static_cast<float>(item - 1); }

private:
    void SwitchSection(int section);
    void BuildStrip();
    engine::GameObject& AddPicture(const std::string& path, engine::Color tint);
    void ShowItem(int item);
    void ShowMainButton(const std::string& picture, const std::string& label);
    void ShowCoinsButton();
    void ShowNameLabel(bool shown);
    /// The followed finger's touch of this frame, or null; notes a touch-down and a release.
    const engine::Touch* ReadTouch();
    void PlaceStrip(float dt);
    void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip);
    void SetThrowerMayOpen(bool allowed);
    void SetActive(const engine::ObjectHandle& object, bool active) const;
    void SetText(const engine::ComponentHandle<engine::UIText>& text, const std::string& value) const;
    /// Screen pixels to the strip's canvas units.
    float PixelsToCanvas(float pixels) const;

    engine::Vector2 buyButtonPlace_;
    /// The finger whose swipe the strip follows; -1 when none is down.
    int fingerId_ = -1;
    bool releasedThisFrame_ = false;
};
