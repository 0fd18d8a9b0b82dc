/*
 * Keeps the current share sheet as a pointer it does not own, with a static NoShareSheet standing
 * in while that is null.
 */
#include "services/share_sheet.h"

#include "services/share_note.h"

namespace {

// A static inside a function is set up on first use, so the order in which files initialise does
// not matter.
ShareSheet*& Attached() {
    static ShareSheet* attached = nullptr;
    return attached;
}

} // namespace

ShareSheet& ShareSheet::Current() {
    static NoShareSheet nothing;
    ShareSheet* attached = Attached();
    return attached ? *attached : nothing;
}

void ShareSheet::SetCurrent(ShareSheet* sheet) { Attached() = sheet; }

void ShareSheet::HandOver(engine::Runtime& runtime, const std::string& filePath, const std::string& title) {
    const std::string keptAs = Current().ShareFile(filePath, title);
    if (!keptAs.empty()) ShareNote::Show(runtime, keptAs);
}
