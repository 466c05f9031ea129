#ifndef VELLMAR_CORE_ONE_BASED_H
#define VELLMAR_CORE_ONE_BASED_H

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace vellmar {

// A fixed array reached with the game's own one-based numbers (hero 1 to 24,
// level 1 to 10), indexed by the int32_t the program counts them in, so no
// call site has to remember the "- 1" or convert the number.
template <typename T, int32_t N>
struct OneBased {
    static_assert(N > 0);
    std::array<T, static_cast<std::size_t>(N)> items{};

    static constexpr int32_t size() { return N; }

    constexpr T& operator[](int32_t i)
    {
        assert(i >= 1 && i <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int32_t i) const
    {
        assert(i >= 1 && i <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

}  // namespace vellmar

#endif
