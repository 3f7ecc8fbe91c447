#pragma once
// A read-only view of one value in a data file (scene, template, material...), which knows where it
// stands in the file so that errors can name the file and the place.
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bad data: the message names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataValue {
public:
    // `json` points at a value inside a document that outlives this view.
    DataValue(const void* json, std::shared_ptr<const std::string> file, std::string path);

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Each throws DataError naming the place when the value has another kind.
    bool asBool() const;
    double asNumber() const;
    // A number no bigger than `largest` either way (a float field's range, say).
    double asNumber(double largest) const;
    int asInt() const;
    // A whole number within T's range; a fraction is cut toward zero.
    template <class T>
    T asWhole() const {
        const double d = asNumber();
        // As doubles the ends may round up: the highest is compared with <, the lowest with >=.
        if (!(d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
              d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
            Fail("number out of the range of its field");
        return static_cast<T>(d);
    }
    std::string asString() const;
    std::size_t size() const;  // arrays and objects
    DataValue operator[](std::size_t index) const;

    bool has(std::string_view key) const;
    // A member of an object; a null view when absent.
    DataValue member(std::string_view key) const;
    std::vector<std::string> keys() const;

    // "file: /objects/2/components/0" for error messages.
    std::string where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    const std::string& file() const { return *file_; }
    const void* raw() const { return json_; }

private:
    const void* json_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
};

}  // namespace engine
