#pragma once

#include <string>

/// Colour index of a piece and of a bin. The tag of either is "GarbageType" followed by the index.
struct GarbageTypes {
    static constexpr int typeGreen = 1;
    static constexpr int typeRed = 2;
    static constexpr int typeYellow = 3;
    static constexpr int typeBlue = 4;
};

/// Tags and their colour indices.
struct GarbageTags {
    static constexpr const char* kPrefix = "GarbageType";
    static constexpr const char* kGreen = "GarbageType1";
    static constexpr const char* kRed = "GarbageType2";
    static constexpr const char* kYellow = "GarbageType3";
    static constexpr const char* kBlue = "GarbageType4";

    /// "GarbageType" + index.
    static std::string ForIndex(int colourIndex) { return kPrefix + std::to_string(colourIndex); }
    /// 1 to 4 for the four colour tags, 0 for any other text.
    static int IndexOf(const std::string& tag) {
        if (tag == kGreen) return GarbageTypes::typeGreen;
        if (tag == kRed) return GarbageTypes::typeRed;
        if (tag == kYellow) return GarbageTypes::typeYellow;
        if (tag == kBlue) return GarbageTypes::typeBlue;
        return 0;
    }
    static bool IsColourTag(const std::string& tag) { return IndexOf(tag) != 0; }
};
