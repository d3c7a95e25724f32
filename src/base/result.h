#pragma once

#include "base/error.h"

#include <cassert>
#include <utility>

namespace kestrovane {

/// A value, or the code of the failure that prevented it. Either converts to it, so both are simply returned.
template <typename Value>
class [[nodiscard]] Result {
public:
    constexpr Result(Value value) : value_(std::move(value)) {}
    constexpr Result(ErrorCode error) : error_(error) { assert(failed(error)); }

    constexpr explicit operator bool() const { return !failed(error_); }
    constexpr ErrorCode error() const { return error_; }

    constexpr const Value& operator*() const {
        assert(*this);
        return value_;
    }
    constexpr const Value* operator->() const { return &**this; }

private:
    Value value_{};
    ErrorCode error_ = ErrorCode::None;
};

} // namespace kestrovane
