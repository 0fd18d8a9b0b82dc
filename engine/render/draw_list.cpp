/*
 * Orders a frame's draw entries and hashes them so that frames can be compared cheaply. Each entry
 * is hashed on its own, and the list's fingerprint combines the viewport with those hashes in
 * their current order, so sorting may change it.
 */
#include "engine/render/draw_list.h"

#include "engine/render/stream_picture.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace engine {

void DrawList::Sort() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Equal layer and order fall back to submission order, so later entries are drawn on top.
        return a.sequence < b.sequence;
    });
}

namespace {

// FNV-1a, fed field by field: no padding bytes reach it.
class Hasher {
public:
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (i * 8)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // Hashes the exact bits, so 0.0 and -0.0 count as different.
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(std::string_view text) {
        // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(std::uint64_t{text.size()});
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ull;
        }
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

} // namespace

std::uint64_t DrawList::EntryFingerprint(const Entry& e) {
    Hasher h;
    // The item's kind sits in the low bits and the backdrop flag in bit 8, so a backdrop text
    // gives 0x101. Layer and order are left out; they only matter through the entry's place in the
    // list.
    h.Add(std::uint64_t{e.item.index()} | (e.backdrop ? 0x100u : 0u));
    if (const auto* sprite = std::get_if<SpriteDraw>(&e.item)) {
        h.Add(sprite->image);
        h.Add(sprite->rect);
        h.Add(sprite->rotation);
        h.Add(sprite->pivot.x);
        h.Add(sprite->pivot.y);
        h.Add(sprite->tint);
        h.Add(std::uint64_t{sprite->flipX} | std::uint64_t{sprite->flipY} << 1);
    } else if (const auto* text = std::get_if<TextDraw>(&e.item)) {
        h.Add(text->text);
        h.Add(text->font);
        h.Add(text->pixelSize);
        h.Add(text->color);
        h.Add(text->rect);
        // Each alignment fits in its own four bits, with wrap above them: Right, Bottom and wrap
        // give 2 + 32 + 256 = 290. A field added to a draw struct must be hashed here too, or its
        // changes go unnoticed.
        h.Add(static_cast<std::uint64_t>(text->horizontal) | static_cast<std::uint64_t>(text->vertical) << 4 |
              std::uint64_t{text->wrap} << 8);
        h.Add(text->rotation);
    } else if (const auto* rect = std::get_if<RectDraw>(&e.item)) {
        h.Add(rect->rect);
        h.Add(rect->color);
        h.Add(std::uint64_t{rect->seeThrough});
    } else if (const auto* stream = std::get_if<StreamDraw>(&e.item)) {
        // The address tells pictures apart and the version tells their frames apart, so no pixels
        // need reading.
        h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(stream->picture.get())));
        h.Add(stream->picture ? stream->picture->version() : 0);
        h.Add(stream->rect);
        h.Add(stream->tint);
    }
    return h.value();
}

std::uint64_t DrawList::Fingerprint() const {
    Hasher h;
    h.Add(viewport_);
    for (const Entry& e : entries_) h.Add(EntryFingerprint(e));
    return h.value();
}

} // namespace engine
