/*
 * Keeps a bare pointer to the attached sheet and falls back to a static one that shares nothing
 * while it is null.
 */
#include "platform/services/share_sheet.h"

namespace {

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
