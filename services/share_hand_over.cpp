/*
 * Passes the file to the current share sheet and shows the note only when ShareFile returns a
 * name.
 */
#include "services/share_hand_over.h"

#include "platform/services/share_sheet.h"
#include "services/share_note.h"

void HandOverToShareSheet(engine::Runtime& runtime, const std::string& filePath, const std::string& title) {
    const std::string keptAs = ShareSheet::Current().ShareFile(filePath, title);
    if (!keptAs.empty()) ShareNote::Show(runtime, keptAs);
}
