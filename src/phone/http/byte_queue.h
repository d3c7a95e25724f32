#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kestrovane {

/// Bytes go in at the back and out at the front of one fixed buffer, so what waits is always a single run. The room
/// at the front comes back when the queue runs empty, or through `makeRoomFor`.
template <std::size_t Capacity>
class ByteQueue {
public:
    std::string_view waiting() const { return {bytes_.data() + read_, size()}; }
    std::size_t size() const { return write_ - read_; }
    bool empty() const { return read_ == write_; }
    bool full() const { return write_ == Capacity; }

    /// For writing in place; `commit` then says how much was written.
    std::span<char> room() { return std::span(bytes_).subspan(write_); }
    void commit(std::size_t count) { write_ += count; }

    /// Takes what fits and returns how much that was.
    std::size_t push(std::string_view bytes) {
        const std::size_t count = bytes.copy(room().data(), room().size());
        commit(count);
        return count;
    }

    void pop(std::size_t count) {
        read_ += count;
        if (empty()) {
            read_ = write_ = 0;
        }
    }

    /// Moves what waits to the front, if `count` more bytes would not fit behind it.
    void makeRoomFor(std::size_t count) {
        if (read_ > 0 && count > room().size()) {
            std::copy(bytes_.data() + read_, bytes_.data() + write_, bytes_.data());
            write_ -= read_;
            read_ = 0;
        }
    }

    /// Hands on as much as `other` takes.
    template <std::size_t OtherCapacity>
    void moveInto(ByteQueue<OtherCapacity>& other) {
        pop(other.push(waiting()));
    }

private:
    std::size_t read_ = 0;
    std::size_t write_ = 0;
    std::array<char, Capacity> bytes_{};
};

} // namespace kestrovane
