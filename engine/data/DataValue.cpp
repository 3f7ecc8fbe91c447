/*
 * Gives typed, checked access to a parsed JSON document through small views that own neither the
 * document nor the value. A view is a bare pointer plus the path walked to reach it; operator[]
 * and member make child views with a longer path and the same shared file name. Kind tests, has
 * and keys never complain about a wrong kind, while the typed readers, size and indexing throw
 * DataError through Fail.
 */
#include "engine/data/DataValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

namespace {
// A null pointer reads as JSON null, so views of absent members need no check of their own. The
// pointer must come from an nlohmann::json: an ordered_json is another type and cannot be read
// through this cast.
const json& J(const void* p) {
    static const json null;
    return p ? *static_cast<const json*>(p) : null;
}
}  // namespace

DataValue::DataValue(const void* j, std::shared_ptr<const std::string> file, std::string path)
    : json_(j), file_(file ? std::move(file) : std::make_shared<const std::string>("<data>")), path_(std::move(path)) {}

bool DataValue::isNull() const { return J(json_).is_null(); }
bool DataValue::isBool() const { return J(json_).is_boolean(); }
bool DataValue::isNumber() const { return J(json_).is_number(); }
bool DataValue::isString() const { return J(json_).is_string(); }
bool DataValue::isArray() const { return J(json_).is_array(); }
bool DataValue::isObject() const { return J(json_).is_object(); }

std::string DataValue::where() const { return *file_ + ": " + (path_.empty() ? "/" : path_); }

void DataValue::Fail(std::string_view message) const { throw DataError(where() + ": " + std::string(message)); }

bool DataValue::asBool() const {
    const json& j = J(json_);
    if (j.is_boolean()) return j.get<bool>();
    // Whole numbers also serve as flags: 0 is false and 2 is true, but 1.0 is held as a float and
    // fails.
    if (j.is_number_integer()) return j.get<long long>() != 0;
    Fail("expected true or false");
}

double DataValue::asNumber() const {
    const json& j = J(json_);
    if (!j.is_number()) Fail("expected a number");
    return j.get<double>();
}

double DataValue::asNumber(double largest) const {
    const double d = asNumber();
    // The comparison is negated so that NaN, which compares false with everything, fails too.
    if (!(std::fabs(d) <= largest)) Fail("number out of the range of its field");
    return d;
}

int DataValue::asInt() const { return asWhole<int>(); }

std::string DataValue::asString() const {
    const json& j = J(json_);
    if (!j.is_string()) Fail("expected a text");
    return j.get<std::string>();
}

std::size_t DataValue::size() const {
    const json& j = J(json_);
    if (!j.is_array() && !j.is_object()) Fail("expected a list");
    return j.size();
}

DataValue DataValue::operator[](std::size_t i) const {
    const json& j = J(json_);
    if (!j.is_array()) Fail("expected a list");
    if (i >= j.size()) Fail("list too short");
    return DataValue(&j[i], file_, path_ + "/" + std::to_string(i));
}

bool DataValue::has(std::string_view key) const {
    const json& j = J(json_);
    return j.is_object() && j.contains(key);
}

DataValue DataValue::member(std::string_view key) const {
    const json& j = J(json_);
    const std::string k(key);
    // The path grows even when the key is absent, so a later asNumber on member("a").member("b")
    // fails naming "/a/b".
    if (!j.is_object() || !j.contains(k)) return DataValue(nullptr, file_, path_ + "/" + k);
    return DataValue(&j.at(k), file_, path_ + "/" + k);
}

// nlohmann::json keeps its keys sorted, so they do not come in file order. A value that is not an
// object gives an empty list.
std::vector<std::string> DataValue::keys() const {
    std::vector<std::string> out;
    const json& j = J(json_);
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace engine
