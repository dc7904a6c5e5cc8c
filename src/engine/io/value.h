#pragma once
// A property-list value: null, bool, integer, real, string, array or dictionary.
// Reading never fails: asking a value for the wrong kind gives the fallback, so callers that walk
// a file they do not trust need no checks beyond the result.
// Thread safety: a Value is a plain value type; share it read-only or copy it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sf {

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Dict };
    using Array = std::vector<Value>;
    // Keys sorted, so written files are stable from run to run.
    using Dict = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool b) : m_data(b) {}
    Value(int i) : m_data(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : m_data(i) {}
    Value(double d) : m_data(d) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(const char* s) : m_data(std::string(s)) {}
    Value(Array a) : m_data(std::move(a)) {}
    Value(Dict d) : m_data(std::move(d)) {}

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }

    // Numbers and bools convert between each other; strings convert to numbers only in text().
    bool asBool(bool fallback = false) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    // The lower 32 bits of the integer (wraps like a C cast).
    int asInt(int fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    // The string, or empty for any other kind.
    const std::string& asString() const;
    // The value as text: strings as they are, numbers in decimal, bools "true"/"false", else "".
    std::string text() const;

    // Empty containers for any other kind.
    const Array& asArray() const;
    const Dict& asDict() const;
    // Mutable containers: a value of another kind becomes an empty one first.
    Array& array();
    Dict& dict();

    // Dictionary lookup: null when this is not a dictionary or the key is absent.
    const Value* find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    // Array element: null when out of range or not an array.
    const Value& operator[](std::size_t index) const;
    // Elements of an array or entries of a dictionary; 0 otherwise.
    std::size_t size() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dict> m_data;
};

}  // namespace sf
