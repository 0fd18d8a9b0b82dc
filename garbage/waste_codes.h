#pragma once

/// What a piece is made of; counted per game for the challenge objectives.
struct WasteCategory {
    static constexpr int organic = 0;
    static constexpr int paper = 1;
    static constexpr int cardboard = 2;
    static constexpr int glass = 3;
    static constexpr int plastic = 4;
    static constexpr int metal = 5;
    /// A piece without a category counts for none.
    static constexpr int none = -1;
};

/// What a piece is; counted per game like the category.
struct WasteName {
    static constexpr int fruit = 0;
    static constexpr int egg = 1;
    static constexpr int pizza = 2;
    static constexpr int newspaper = 3;
    static constexpr int paperball = 4;
    static constexpr int box = 5;
    static constexpr int glassbottle = 6;
    static constexpr int glasspot = 7;
    static constexpr int plasticbottle = 8;
    static constexpr int sodacan = 9;
    static constexpr int tincan = 10;
    /// A piece without a name counts for none.
    static constexpr int none = -1;
};
