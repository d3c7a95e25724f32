#pragma once

#include <cstdint>

namespace kestrovane {

/// One step of the linear congruential generator behind courses, scenery and remixed seeds.
constexpr std::uint32_t nextRandomState(std::uint32_t state) {
    return 1664525U * state + 1013904223U;
}

/// A repeatable sequence of numbers in [0, 1).
///
/// C++ leaves the order of operands and arguments open, so take at most one draw per expression.
class Random {
public:
    constexpr explicit Random(std::uint32_t start) : state_(start) {}

    constexpr float draw() {
        state_ = nextRandomState(state_);
        return static_cast<float>(state_ >> 8) * 0x1p-24F;
    }

    constexpr void skip(int draws) {
        for (int i = 0; i < draws; ++i) {
            state_ = nextRandomState(state_);
        }
    }

private:
    std::uint32_t state_;
};

} // namespace kestrovane
