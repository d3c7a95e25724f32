#include "online/answer_json.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <bitset>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrovane {
namespace {

/// The reader recurses into the values that we skip, so their depth needs a limit.
constexpr int maxDepth = 256;

/// A JSON value that holds no other. Numbers stay text until we know that they are wanted.
struct Scalar {
    rapidjson::Type type;
    std::string_view text;
};

// Each `store` puts a value into a field, and is false when it does not belong there.

/// A number may come in quotes, with a fraction or with an exponent, as long as it is whole.
bool store(const Scalar& value, std::uint32_t& field) {
    const char* const first = value.text.data();
    const char* const last = first + value.text.size();
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    const bool inRange = number >= 0 && number <= std::numeric_limits<std::uint32_t>::max();
    if (error != std::errc{} || end != last || !inRange || number != std::floor(number)) {
        return false;
    }
    field = static_cast<std::uint32_t>(number);
    return true;
}

bool store(const Scalar& value, bool& field) {
    field = value.type == rapidjson::kTrueType;
    return field || value.type == rapidjson::kFalseType;
}

bool store(const Scalar& value, std::string_view& field) {
    field = value.text;
    return value.type == rapidjson::kStringType;
}

bool store(const Scalar& value, std::optional<std::string_view>& field) {
    return value.type == rapidjson::kNullType || store(value, field.emplace());
}

/// Where the value of one key goes.
struct Slot {
    std::string_view key;
    bool (*store)(AnswerFields& fields, const Scalar& value, std::size_t element);
    bool isArray = false;
    bool required = true;
};

template <auto Member>
bool into(AnswerFields& fields, const Scalar& value, std::size_t /*element*/) {
    return store(value, fields.*Member);
}

template <auto Member>
bool intoElementOf(AnswerFields& fields, const Scalar& value, std::size_t element) {
    return element < boatCount && store(value, (fields.*Member)[element]);
}

constexpr std::array slots = {
    Slot{"course", into<&AnswerFields::course>},
    Slot{"seed", into<&AnswerFields::seed>},
    Slot{"seat", into<&AnswerFields::seat>},
    Slot{"humans", into<&AnswerFields::humans>},
    Slot{"round", into<&AnswerFields::round>},
    Slot{"frame", into<&AnswerFields::frame>},
    Slot{.key = "inputs", .store = intoElementOf<&AnswerFields::inputs>, .isArray = true},
    Slot{.key = "players", .store = intoElementOf<&AnswerFields::players>, .isArray = true},
    Slot{"code", into<&AnswerFields::code>},
    Slot{.key = "token", .store = into<&AnswerFields::token>, .required = false},
    Slot{"phase", into<&AnswerFields::phase>},
    Slot{"snapshot", into<&AnswerFields::snapshot>},
};

/// The keys given at the answer's own level. Each stays where the reader decoded it, in the scratch, so the table
/// holds only where it lies.
class KeySet {
public:
    explicit KeySet(const AnswerScratch& scratch) : scratch_(scratch.data()) {}

    /// `key` lies in the scratch. Fails with `DuplicateField` when it was given before, `NoSpaceLeft` when the table
    /// is full.
    ErrorCode insert(std::string_view key) {
        if (count_ == maxKeys) {
            return ErrorCode::NoSpaceLeft;
        }
        for (std::size_t index = hashOf(key);; ++index) {
            Place& place = places_[index % places_.size()];
            if (place.offset == 0) {
                place = {static_cast<std::uint16_t>(key.data() - scratch_), static_cast<std::uint16_t>(key.size())};
                ++count_;
                return ErrorCode::None;
            }
            if (key == std::string_view(scratch_ + place.offset, place.size)) {
                return ErrorCode::DuplicateField;
            }
        }
    }

private:
    /// A member takes at least five bytes: two quotes, a colon, a value of one byte or more and the comma or brace
    /// after it. So the table holds every key of any answer that fits.
    static constexpr std::size_t maxKeys = maxAnswerBytes / 5;

    /// Where a key lies in the scratch. None begins at 0, where the brace is, so that offset marks a free place.
    struct Place {
        std::uint16_t offset = 0;
        std::uint16_t size = 0;
    };
    static_assert(sizeof(AnswerScratch) <= std::numeric_limits<std::uint16_t>::max());

    /// FNV-1a.
    static std::size_t hashOf(std::string_view key) {
        std::uint32_t hash = 2166136261U;
        for (const char letter : key) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
        }
        return hash;
    }

    const char* scratch_;
    /// A power of two, for a quick remainder, with a fifth or more left free for short probes.
    std::array<Place, std::bit_ceil(maxKeys + maxKeys / 4)> places_{};
    std::size_t count_ = 0;
};

/// Takes the reader's events; the first to return false ends the reading.
class AnswerHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, AnswerHandler> {
public:
    explicit AnswerHandler(const AnswerScratch& scratch) : keys_(scratch) {}

    // NOLINTBEGIN(readability-identifier-naming): the reader chooses these names.
    bool Null() { return take({rapidjson::kNullType}); }
    bool Bool(bool value) { return take({value ? rapidjson::kTrueType : rapidjson::kFalseType}); }
    bool RawNumber(const char* text, unsigned size, bool) { return take({rapidjson::kNumberType, {text, size}}); }
    bool String(const char* text, unsigned size, bool) { return take({rapidjson::kStringType, {text, size}}); }
    bool Key(const char* text, unsigned size, bool) { return depth_ > 1 || selectSlot({text, size}); }
    bool StartObject() { return slot_ == nullptr && descend(); }
    bool EndObject(unsigned) { return --depth_ > 0 || checkComplete(); }
    bool StartArray() { return (slot_ == nullptr ? depth_ > 0 : slot_->isArray && depth_ == 1) && descend(); }
    bool EndArray(unsigned length) {
        --depth_;
        return slot_ == nullptr || length == boatCount;
    }
    // NOLINTEND(readability-identifier-naming)

    const AnswerFields& fields() const { return fields_; }

    /// Why the reading ended early.
    ErrorCode error() const { return error_; }

private:
    bool selectSlot(std::string_view key) {
        if (const ErrorCode error = keys_.insert(key); failed(error)) {
            return fail(error);
        }
        const auto index = static_cast<std::size_t>(std::ranges::find(slots, key, &Slot::key) - slots.begin());
        if (index == slots.size()) {
            slot_ = nullptr;
            return true;
        }
        seen_[index] = true;
        slot_ = &slots[index];
        element_ = 0;
        return true;
    }

    bool take(const Scalar& value) {
        if (slot_ == nullptr) {
            return depth_ > 0;
        }
        const bool inArray = depth_ > 1;
        return inArray == slot_->isArray && slot_->store(fields_, value, element_++);
    }

    bool descend() { return ++depth_ <= maxDepth || fail(ErrorCode::NoSpaceLeft); }

    bool checkComplete() {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].required && !seen_[i]) {
                return fail(ErrorCode::MissingField);
            }
        }
        return true;
    }

    bool fail(ErrorCode error) {
        error_ = error;
        return false;
    }

    AnswerFields fields_;
    KeySet keys_;
    std::bitset<slots.size()> seen_;
    const Slot* slot_ = nullptr; ///< Null under a key that we skip.
    std::size_t element_ = 0;
    int depth_ = 0;
    ErrorCode error_ = ErrorCode::UnexpectedToken;
};

} // namespace

Result<AnswerFields> readAnswerFields(std::string_view json, AnswerScratch& scratch) {
    if (json.size() > maxAnswerBytes) {
        return ErrorCode::NoSpaceLeft;
    }
    std::fill(std::ranges::copy(json, scratch.begin()).out, scratch.end(), '\0');

    constexpr unsigned flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::InsituStringStream stream(scratch.data());
    AnswerHandler handler(scratch);
    const bool read = !rapidjson::Reader().Parse<flags>(stream, handler).IsError();
    // The reader takes a zero byte for the end, which must not hide what follows it.
    if (!read || stream.Tell() != json.size()) {
        return handler.error();
    }
    return handler.fields();
}

} // namespace kestrovane
