#include "platform/web/web_text_field.h"

#include "engine/input/text_input.h"

#include <cstddef>
#include <vector>

extern "C" {
void binwhirl_text_field_show(int maxCharacters);
void binwhirl_text_field_hide(void);
/// The element's text into the buffer when it changed since the last call (1), else 0; `enter` is
/// set to 1 when the keyboard's enter key went down since then.
int binwhirl_text_field_take(char* buffer, int size, int* enter);
}

namespace platform {

namespace {

constexpr int kBufferBytes = 256;

/// Byte offsets of the UTF-8 characters of a text.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

} // namespace

void WebTextField::Follow(engine::TextInput& text) {
    if (text.active() != shown_) {
        shown_ = text.active();
        value_.clear();
        if (shown_) {
            binwhirl_text_field_show(maxCharacters_);
        } else {
            binwhirl_text_field_hide();
        }
    }
    if (!shown_) return;
    char buffer[kBufferBytes] = {};
    int enter = 0;
    if (binwhirl_text_field_take(buffer, kBufferBytes, &enter)) {
        const std::string now(buffer);
        // What the two texts share from the start stays; the rest of the old one is taken back
        // character by character and the rest of the new one typed, as a keyboard would.
        const std::vector<std::size_t> before = CharacterStarts(value_);
        const std::vector<std::size_t> after = CharacterStarts(now);
        std::size_t same = 0;
        while (same < before.size() && same < after.size()) {
            const std::size_t endBefore = same + 1 < before.size() ? before[same + 1] : value_.size();
            const std::size_t endAfter = same + 1 < after.size() ? after[same + 1] : now.size();
            if (value_.compare(before[same], endBefore - before[same], now, after[same], endAfter - after[same]) != 0) break;
            ++same;
        }
        for (std::size_t i = same; i < before.size(); ++i) text.QueueBackspace();
        if (same < after.size()) text.QueueText(now.substr(after[same]));
        value_ = now;
    }
    if (enter) text.QueueEnter();
}

} // namespace platform
