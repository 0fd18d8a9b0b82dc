#pragma once

#include "engine/core/component.h"

#include <string>

namespace engine {
class Runtime;
class UIText;
} // namespace engine

/// A short note that a shared picture was kept on this device, with the file's name, where the
/// platform has no share sheet of its own to show what happened. It goes by itself.
class ShareNote : public engine::Component {
public:
    static constexpr const char* kPrefab = "ShareNote";
    static constexpr float kShownSeconds = 4.0f;

    engine::ComponentHandle<engine::UIText> fileText;

    /// Shows the note for `fileName`, in place of one still showing.
    static void Show(engine::Runtime& runtime, const std::string& fileName);

    void Start() override;

private:
    engine::Routine GoAway();
};

void RegisterShareNotePrefab(engine::Runtime& runtime);
