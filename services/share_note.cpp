#include "services/share_note.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "canvas/canvas_parts.h"

namespace {

using namespace engine;
using namespace canvas_parts;

/// Over every screen, the service screens too: the note answers the share button of any of them.
constexpr int kNoteOrder = 80;

GameObject* BuildShareNote(Runtime& rt) {
    auto& note = rt.CreateObject(ShareNote::kPrefab);
    MakeCanvas(note, kNoteOrder);
    // Low on the screen, clear of the titles and of the buttons that shared: it never takes a touch.
    auto& plate = PictureNode(rt, note.transform, "Plate", "Services/share_note", kBottom, {0.0f, 260.0f}, {900.0f, 220.0f});
    LocalizedLabel(rt, plate.transform, "Saved", "share_saved", {95.0f, 38.0f}, {640.0f, 64.0f}, 44.0f, kInk);
    UIText* file = Label(rt, plate.transform, "FileName", {95.0f, -36.0f}, {640.0f, 60.0f}, 38.0f, kInk);
    file->wrap = false;
    note.AddComponent<ShareNote>()->fileText = file;
    return &note;
}

} // namespace

void ShareNote::Show(Runtime& runtime, const std::string& fileName) {
    if (GameObject* earlier = runtime.Find(kPrefab)) earlier->Destroy();
    GameObject* note = runtime.Instantiate(kPrefab);
    ShareNote* shown = note ? note->GetComponent<ShareNote>() : nullptr;
    if (!shown) return;
    // Shown as it is: a name is text, never markup.
    if (UIText* text = shown->fileText.get()) text->text = fileName;
}

void ShareNote::Start() { StartRoutine(GoAway()); }

Routine ShareNote::GoAway() {
    co_await WaitRealSeconds{kShownSeconds};
    gameObject().Destroy();
}

void RegisterShareNotePrefab(Runtime& runtime) { runtime.RegisterTemplate(ShareNote::kPrefab, BuildShareNote); }
