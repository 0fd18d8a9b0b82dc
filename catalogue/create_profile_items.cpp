// The wardrobe's sections and items: building a section's strip, the tabs, and what the centred
// item shows (name, description, progress line, owned mark and the buttons that fit it).
#include "catalogue/create_profile.h"

#include "catalogue/catalogue_loader.h"
#include "core/const_vars.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "platform/storage/preference_store.h"
#include "progression/player_state.h"
#include "progression/stored_preferences.h"
#include "services/localization_manager.h"

#include <string_view>

namespace {

// Without a localization manager the key itself is returned, so a label shows its key instead of
// staying blank.
std::string Localized(std::string_view key) {
    if (LocalizationManager* texts = LocalizationManager::instance) return texts->GetLocalizedValue(key);
    return std::string(key);
}

// Decides two things for a locked costume: BuildStrip tints it with silhouetteColor instead of
// shadowColor, and updateTextButtonWithIndex hides its name. Once it is unlocked, neither applies.
bool IsHiddenUntilOwned(const CostumeModel& record) { return record.tag == "daily" || record.tag == "random"; }

/// The text key of the progress line of a costume's tag, or empty for a tag that has none.
std::string_view ProgressLabel(const std::string& tag) {
    // Except for "daily", these tags are also the preference keys the number is read from, so
    // changing a tag here breaks the lookup in updateTextButtonWithIndex.
    if (tag == "maxScoreKey1") return "best_basic";
    if (tag == "maxScoreKey2") return "best_pro";
    if (tag == "maxScoreKey3") return "best_master";
    if (tag == "maxScoreKey4") return "best_apprentice";
    if (tag == "maxScoreKey") return "total_score";
    if (tag == "daily") return "total_days";
    return {};
}

// Null stands both for a handle without an object and for an object without a RectTransform, so
// callers must test the result.
engine::RectTransform* RectOf(const engine::ObjectHandle& handle) {
    engine::GameObject* object = handle.get();
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

// ---- The strip ---------------------------------------------------------------------------------------------

const CostumeModel* CreateProfile::RecordOfItem(int item) const {
    // The costume strip starts with the default costume, which has no record, so its items sit one
    // further along. Item 2 of the costumes is costumeList[0], while in the other sections item 1
    // is; item 1 of the costumes gives -1 and so null.
    const int position = sectionIndex == costumes ? item - 2 : item - 1;
    if (position < 0 || position >= static_cast<int>(costumeList.size())) return nullptr;
    return &costumeList[static_cast<std::size_t>(position)];
}

// Appends to images in the order of costumeList, which RecordOfItem relies on to match an item
// with its record. It needs sectionIndex and costumeList already set and images empty.
void CreateProfile::BuildStrip() {
    auto& prefs = StoredPreferences::Store();
    if (sectionIndex == costumes) {
        const engine::GameObject* model = dinoCostume.get();
        const engine::UIImage* own = model ? model->GetComponent<engine::UIImage>() : nullptr;
        AddPicture(own && !own->spritePath().empty() ? own->spritePath() : kDefaultCostumePreview, engine::Color::White());
        for (const CostumeModel& record : costumeList) {
            engine::Color tint = engine::Color::White();
            // The tint is fixed when the strip is built; a later purchase has to recolour its
            // picture itself, as PurchaseWithCoinsSuccess does.
            if (!PlayerState::IsCostumeUnlocked(record.id)) tint = IsHiddenUntilOwned(record) ? silhouetteColor : shadowColor;
            AddPicture(record.preview, tint);
        }
        return;
    }
    const char* prefix = sectionIndex == worlds ? ConstVars::kWorldkey : ConstVars::kPowerupKey;
    for (const CostumeModel& record : costumeList) {
        // The same prefix and id form the key under which PurchaseWithCoinsSuccess stores 1;
        // anything but 0 counts as owned.
        const bool owned = prefs.GetInt(prefix + std::to_string(record.id)) != 0;
        AddPicture(record.preview, owned ? engine::Color::White() : shadowColor);
    }
}

engine::GameObject& CreateProfile::AddPicture(const std::string& path, engine::Color tint) {
    engine::GameObject* container = scrollWindow.get();
    // Without a scroll window the pictures hang under this component's own transform.
    engine::Transform* parent = container ? &container->transform : &transform();
    // The number is taken before the picture is added to images, so the first is "Item1" and each
    // name agrees with the 1-based index.
    auto& picture = runtime().CreateObject("Item" + std::to_string(images.size() + 1), parent);
    auto* rect = picture.AddComponent<engine::RectTransform>();
    if (const auto* model = RectOf(dinoCostume)) {
        rect->SetAnchors(model->anchorMin, model->anchorMax);
        rect->sizeDelta = model->sizeDelta;
    }
    auto* image = picture.AddComponent<engine::UIImage>();
    image->SetSprite(path);
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->color = tint;
    picture.transform.localScale = smallScale;
    images.emplace_back(&picture);
    return picture;
}

// Handles whose object is already gone are passed over. The list must end up empty, since the next
// BuildStrip numbers its pictures from its size.
void CreateProfile::RemoveCurrentImages() {
    for (const engine::ObjectHandle& picture : images) {
        if (engine::GameObject* object = picture.get()) object->Destroy();
    }
    images.clear();
}

// ---- Sections -----------------------------------------------------------------------------------------------

void CreateProfile::CostumesButton() { SwitchSection(costumes); }
void CreateProfile::WorldsButton() { SwitchSection(worlds); }
void CreateProfile::PowerUpsButton() { SwitchSection(powerups); }

void CreateProfile::SwitchSection(int section) {
    // Pressing the tab of the open section keeps the player's place in the strip.
    if (section == sectionIndex) return;
    PlayClip(buttonSectionSFX);

    // The old pictures go before the load because BuildStrip only appends; otherwise item 1 would
    // still be a picture of the previous section.
    RemoveCurrentImages();
    index = 1;
    // Zero is PageOffset(1), so the new strip starts at its first item and nothing of the old page
    // or drag carries over.
    lastScreenPosition = screenPosition = 0.0f;
    lerpTimer = 0.0f;
    lerpPage = 0.0f;
    dragAmount = 0.0f;
    mousePositionStartX = 0.0f;

    // Set before the load, because BuildStrip and RecordOfItem read it to choose the layout and
    // the ownership keys.
    sectionIndex = section;
    const char* document = section == costumes ? kCostumesDocument : section == worlds ? kWorldsDocument : kPowerupsDocument;
    // The strip is built whatever the callback's flag says. With an empty list the costumes still
    // get the default picture, while worlds and power-ups get none.
    CatalogueLoader::readCostumeFile(document, costumeList, [this](bool) { BuildStrip(); });

    SetButtonScale(section);
    if (section == costumes) {
        SetActive(pricePanel, false);
    } else {
        // ShowWorldPorweUpMenu never writes the progress line, so the last costume's count would
        // otherwise remain in it.
        SetText(remaining, "");
        SetText(description, "");
    }

    switch (section) {
    case costumes:
        bigScale = {1.2f, 1.2f};
        SetActive(descriptionPanel, false);
        SetActive(buyWithCoinsButton, false);
        ShowMainButton(useButtonSprite, "use");
        SetActive(shareButton, true);
        ShowNameLabel(true);
        SetText(costumeName, Localized(kDefaultCostumeName));
        break;
    case worlds:
        bigScale = {1.2f, 1.2f};
        ShowWorldPorweUpMenu(1);
        break;
    default:
        bigScale = {1.0f, 1.0f};
        ShowWorldPorweUpMenu(1);
        break;
    }
    PlaceStrip(0.0f);
}

// The tab arrays are indexed by the values of Sections, so their order must follow that enum.
// Every tab is set on each call, which returns the previous one to its normal size and inactive
// picture.
void CreateProfile::SetButtonScale(int section) {
    for (int tab = 0; tab < static_cast<int>(sectionButtons.size()); ++tab) {
        engine::GameObject* button = sectionButtons[static_cast<std::size_t>(tab)].get();
        if (!button) continue;
        const bool current = tab == section;
        const float scale = current ? 1.2f : 1.0f;
        button->transform.localScale = {scale, scale};
        if (auto* image = button->GetComponent<engine::UIImage>()) {
            image->SetSprite(current ? activeButtons[static_cast<std::size_t>(tab)] : offButtons[static_cast<std::size_t>(tab)]);
        }
    }
}

// ---- What the centred item shows -------------------------------------------------------------------------

void CreateProfile::ShowItem(int item) {
    if (sectionIndex == costumes) {
        updateTextButtonWithIndex(item);
    } else {
        ShowWorldPorweUpMenu(item);
    }
}

void CreateProfile::updateTextButtonWithIndex(int item) {
    // A locked "daily" or "random" costume may have hidden the label on the previous item, so it
    // is switched on before anything else is decided.
    ShowNameLabel(true);
    if (item <= 1) {
        isUnlocked = true;
        ShowMainButton(useButtonSprite, "use");
        SetText(costumeName, Localized(kDefaultCostumeName));
        SetActive(descriptionPanel, false);
        SetActive(shareButton, true);
        return;
    }
    const CostumeModel* record = RecordOfItem(item);
    // Beyond the last record the panel and buttons keep what the previous item showed.
    if (!record) return;

    SetActive(descriptionPanel, true);
    SetText(costumeName, Localized(record->name));
    isUnlocked = PlayerState::IsCostumeUnlocked(record->id);
    if (isUnlocked) {
        ShowMainButton(useButtonSprite, "use");
        SetActive(tickMark, true);
        SetActive(shareButton, true);
    } else {
        SetActive(buyButton, false);
        SetActive(tickMark, false);
        SetActive(shareButton, false);
        if (IsHiddenUntilOwned(*record)) ShowNameLabel(false);
    }

    engine::UIText* line = remaining.get();
    if (line) {
        line->gameObject().SetActive(record->tag != "random");
        const std::string_view label = ProgressLabel(record->tag);
        if (label.empty()) {
            // Cleared so that the previous costume's count does not stay under one whose tag has
            // no label.
            line->text.clear();
        } else {
            // A "maxScoreKey1" costume with 42 stored under that key shows the text of
            // "best_basic" followed by ": 42". Only "daily" reads its count from a key other than
            // its tag.
            const char* key = record->tag == "daily" ? ConstVars::kConsecutiveDays : record->tag.c_str();
            line->text = Localized(label) + ": " + std::to_string(StoredPreferences::Store().GetInt(key));
        }
    }
    SetText(description, Localized(record->description));
}

void CreateProfile::ShowWorldPorweUpMenu(int item) {
    const CostumeModel* record = RecordOfItem(item);
    // The owned mark and sharing belong to costumes, so both are switched off before the record is
    // looked up and stay off on either way out.
    SetActive(tickMark, false);
    SetActive(shareButton, false);
    if (!record) {
        // An empty catalogue: nothing to name, price, buy or use.
        SetText(costumeName, "");
        SetActive(pricePanel, false);
        SetActive(descriptionPanel, false);
        SetActive(buyButton, false);
        SetActive(buyWithCoinsButton, false);
        return;
    }

    ShowNameLabel(true);
    SetText(costumeName, Localized(record->name));
    SetText(priceText, std::to_string(record->Price));

    bool owned = false;
    if (sectionIndex == worlds) {
        SetActive(descriptionPanel, false);
        // The member follows the centred item, not the section, and is refreshed each time an item
        // is shown.
        owned = isWorldUnlocked = PlayerState::IsWorldOwned(record->id);
    } else {
        SetActive(descriptionPanel, true);
        SetText(description, Localized(record->description));
        owned = isPowerupUnlocked = PlayerState::IsPowerupOwned(record->id);
    }

    // The price stands beside the coins button; what is owned has nothing left to pay.
    SetActive(pricePanel, !owned);
    // The two buttons exclude each other: showing one always hides the other, since the previous
    // item may have left it on.
    if (owned) {
        SetActive(buyWithCoinsButton, false);
        ShowMainButton(playButton, "");
    } else {
        SetActive(buyButton, false);
        ShowCoinsButton();
    }
}

void CreateProfile::ShowMainButton(const std::string& picture, const std::string& label) {
    engine::GameObject* button = buyButton.get();
    if (!button) return;
    button->SetActive(true);
    // The place is restored on every call from buyButtonPlace_, the same point ShowCoinsButton
    // measures from.
    if (auto* rect = button->GetComponent<engine::RectTransform>()) rect->anchoredPosition = buyButtonPlace_;
    if (auto* image = button->GetComponent<engine::UIImage>()) image->SetSprite(picture);
    // An empty label skips the lookup, so the button carries only its picture.
    SetText(buttonText, label.empty() ? std::string() : Localized(label));
}

void CreateProfile::ShowCoinsButton() {
    engine::GameObject* button = buyWithCoinsButton.get();
    if (!button) return;
    button->SetActive(true);
    // A quarter of the screen to the left of the main button's place; the canvas is a fixed
    // number of units across, so a quarter of it is a quarter of the screen on every phone.
    const auto* rect = button->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Without a canvas a width of 1080 is assumed, giving 270: a main button at x 100 puts this
    // one at -170, at the same height.
    const float quarter = (canvas ? canvas->referenceResolution.x : 1080.0f) * 0.25f;
    if (auto* place = button->GetComponent<engine::RectTransform>()) {
        place->anchoredPosition = {buyButtonPlace_.x - quarter, buyButtonPlace_.y};
    }
}

void CreateProfile::ShowNameLabel(bool shown) {
    // Only the label's object is switched; its text stays and can be set while hidden.
    if (engine::UIText* label = costumeName.get()) label->gameObject().SetActive(shown);
}
