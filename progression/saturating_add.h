#pragma once

#include <cstdint>
#include <limits>

/// base + amount, held within the 32-bit range: a wallet or a score total that has grown for
/// years stops at the largest value rather than turning negative.
inline int SaturatingAdd(int base, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(base) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(sum);
}
