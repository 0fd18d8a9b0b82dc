#include "powerups/rushmore_faces.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

void RushmoreFaces::Awake() { changeTime = initialTime; }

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
    if (auto* object = smoke.get()) object->transform.localPosition = object->transform.localPosition + kLongScreenSmokeShift;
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
