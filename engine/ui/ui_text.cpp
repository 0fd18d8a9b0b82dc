#include "engine/ui/ui_text.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas_system.h"

namespace engine {

void UIText::Awake() { runtime().System<CanvasSystem>().Add(this); }

} // namespace engine
