#include "powerups/rushmore_faces.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

void RushmoreFaces::Awake() {
    changeTime = initialTime;
    if (auto* object = smoke.get()) smokeRest_ = object->transform.localPosition;
}

void RushmoreFaces::Update() {
    if (!isChangeEnabled) return;
    changeTime -= time().deltaTime;
    if (changeTime < 0.0f) {
        changePresidentFace();
        changeTime = initialTime;
    }
}

void RushmoreFaces::SetRushmoreFaceColor(engine::Color color) {
    for (const engine::ObjectHandle& president : presidents) {
        if (auto* object = president.get()) {
            if (auto* picture = object->GetComponent<engine::SpriteRenderer>()) picture->color = color;
        }
    }
}

// The argument reads as "show": true switches the smoke on.
void RushmoreFaces::HideSmoke(bool hide) {
    if (auto* object = smoke.get()) object->SetActive(hide);
}

void RushmoreFaces::AdjusteSmokePositionForLongScreens() {
    if (smokeReposition) return;
    smokeReposition = true;
    PlaceSmoke();
}

void RushmoreFaces::LateUpdate() {
    // The monument may be fitted to the screen after the shift was asked for (its fitting waits
    // for its first frame), so the shift is laid out again in the frame it has now.
    if (smokeReposition) PlaceSmoke();
}

void RushmoreFaces::PlaceSmoke() {
    engine::GameObject* object = smoke.get();
    if (!object) return;
    const engine::Vector2 scale = transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const engine::Vector3 shift{kLongScreenSmokeShift.x / scale.x, kLongScreenSmokeShift.y / scale.y, kLongScreenSmokeShift.z};
    object->transform.localPosition = smokeRest_ + shift;
}

std::string RushmoreFaces::getRandomFaceFromArray(const std::vector<std::string>& faces) {
    if (faces.empty()) return {};
    return faces[static_cast<std::size_t>(random().Range(0, static_cast<int>(faces.size())))];
}

void RushmoreFaces::changePresidentSpriteFace(engine::GameObject& president, const std::string& face) {
    if (auto* picture = president.GetComponent<engine::SpriteRenderer>()) picture->SetSprite(face);
}

void RushmoreFaces::binaryChangeFace(engine::GameObject& president, const std::string& face) {
    if (random().Range(0, 2) == 1) changePresidentSpriteFace(president, face);
}

void RushmoreFaces::changePresidentFace() {
    for (int i = 0; i < kFaces; ++i) {
        const auto index = static_cast<std::size_t>(i);
        engine::GameObject* president = presidents[index].get();
        // A face without expressions keeps the one it shows.
        if (!president || faceSprites[index].empty()) continue;
        binaryChangeFace(*president, getRandomFaceFromArray(faceSprites[index]));
    }
}
