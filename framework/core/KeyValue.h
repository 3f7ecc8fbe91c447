#pragma once
// A named value, as the localization tables store them.
#include <string>
#include <utility>

namespace VeyraEngine {

template <class T>
class KeyValue {
public:
    KeyValue() = default;
    KeyValue(std::string key, T value) {
        Key(std::move(key));
        Value(std::move(value));
    }

    const std::string& Key() const { return _key; }
    void Key(std::string key) { _key = std::move(key); }
    const T& Value() const { return _value; }
    void Value(T value) { _value = std::move(value); }

    // For the type registry of a record type: the stored fields "_key" and "_value".
    template <class Record, class Builder>
    static void DescribeFields(Builder& builder) {
        builder.Field("_key", static_cast<std::string Record::*>(&KeyValue::_key));
        builder.Field("_value", static_cast<T Record::*>(&KeyValue::_value));
    }

private:
    std::string _key;
    T _value{};
};

}  // namespace VeyraEngine
