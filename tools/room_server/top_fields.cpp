/*
 * Parses a JSON body in one streaming pass and keeps the strings and unsigned integers that sit
 * directly in the root object. The reader fires events in document order, so a key at depth 1 sets
 * the state by which the value after it is judged. The fields are handed out once the parse has
 * ended without error and the root proved to be an object.
 */
#include "room_server/top_fields.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <set>

namespace kestrovane::standin {
namespace {

/// Hears the reader's events, and keeps the first value of each key at the top.
class TopFieldsReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TopFieldsReader> {
public:
    bool isObject() const { return isObject_; }
    TopFields& fields() { return fields_; }

    // NOLINTBEGIN(readability-identifier-naming): the reader chooses these names.
    bool Default() { return true; } // any other value, nested or not, is skipped
    bool StartObject() {
        // Decided by the root: `[{}]` opens its object at depth 1, so the flag stays false.
        isObject_ = isObject_ || depth_ == 0;
        return descend();
    }
    bool EndObject(unsigned) { return ascend(); }
    bool StartArray() { return descend(); }
    bool EndArray(unsigned) { return ascend(); }
    bool Key(const char* text, unsigned size, bool) {
        if (depth_ == 1) {
            key_.assign(text, size);
            // A key counts as seen before its value is known, so {"a":null,"a":5} stores nothing
            // for a.
            keyIsNew_ = seen_.insert(key_).second;
        }
        return true;
    }
    bool String(const char* text, unsigned size, bool) {
        if (atTop()) {
            fields_.texts.emplace(key_, std::string(text, size));
        }
        return true;
    }
    // -1, 1.5 and 4294967296 arrive as other events and end in Default().
    bool Uint(unsigned number) {
        if (atTop()) {
            fields_.numbers.emplace(key_, number);
        }
        return true;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    bool descend() {
        ++depth_;
        return true;
    }
    bool ascend() {
        --depth_;
        return true;
    }
    // Elements of a root array are at depth 1 too; keyIsNew_, still false there, keeps them out.
    bool atTop() const { return depth_ == 1 && keyIsNew_; }

    int depth_ = 0;
    bool isObject_ = false;
    std::string key_;
    bool keyIsNew_ = false;
    std::set<std::string> seen_;
    TopFields fields_;
};

} // namespace

std::string TopFields::text(const std::string& key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? "" : found->second;
}

std::uint32_t TopFields::number(const std::string& key) const {
    const auto found = numbers.find(key);
    return found == numbers.end() ? 0 : found->second;
}

std::optional<TopFields> readTopFields(std::string_view body) {
    TopFieldsReader handler;
    rapidjson::Reader reader;
    rapidjson::MemoryStream bytes(body.data(), body.size());
    // Iterative parsing keeps deep nesting off the call stack.
    if (reader.Parse<rapidjson::kParseIterativeFlag>(bytes, handler).IsError() || !handler.isObject()) {
        return std::nullopt;
    }
    return std::move(handler.fields());
}

} // namespace kestrovane::standin
