/*
 * Gives forgiving access to the variant inside a Value. The const accessors switch on the stored
 * type and answer a mismatch with the caller's fallback or a shared empty object, so lookups such
 * as root["a"][2] can be chained without checks. Only array() and dict() change the value,
 * replacing any other kind with an empty container.
 */
#include "engine/io/value.h"

#include <cstdio>

namespace sf {
namespace {

// Accessors return references to these when there is nothing of the right kind, so a miss never
// refers to a temporary.
const Value kNull;
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Dict kEmptyDict;

}  // namespace

bool Value::asBool(bool fallback) const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data);
        case Type::Int: return std::get<std::int64_t>(m_data) != 0;
        case Type::Double: return std::get<double>(m_data) != 0.0;
        default: return fallback;
    }
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data) ? 1 : 0;
        case Type::Int: return std::get<std::int64_t>(m_data);
        case Type::Double: {
            double d = std::get<double>(m_data);
            // Out-of-range or NaN reals have no integer value.
            if (!(d > -9.2e18 && d < 9.2e18)) {
                return fallback;
            }
            // The limits lie just inside the 64-bit range of about 9.22e18, so this cast is always
            // defined. It cuts toward zero: -2.7 gives -2.
            return static_cast<std::int64_t>(d);
        }
        default: return fallback;
    }
}

int Value::asInt(int fallback) const {
    if (type() != Type::Bool && type() != Type::Int && type() != Type::Double) {
        return fallback;
    }
    // The unsigned steps keep the low 32 bits, so 4294967297 becomes 1 and 2147483648 becomes
    // -2147483648. A real outside the limits of asInt64 gives the fallback.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(asInt64(fallback))));
}

double Value::asDouble(double fallback) const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(m_data) ? 1.0 : 0.0;
        case Type::Int: return static_cast<double>(std::get<std::int64_t>(m_data));
        case Type::Double: return std::get<double>(m_data);
        default: return fallback;
    }
}

const std::string& Value::asString() const {
    return isString() ? std::get<std::string>(m_data) : kEmptyString;
}

std::string Value::text() const {
    switch (type()) {
        case Type::String: return std::get<std::string>(m_data);
        case Type::Int: return std::to_string(std::get<std::int64_t>(m_data));
        case Type::Double: {
            char buf[40] = {};
            // Seventeen significant digits bring any finite double back exactly; 0.1 is written as
            // 0.10000000000000001. A whole real such as 5.0 comes out as "5".
            std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(m_data));
            return buf;
        }
        case Type::Bool: return std::get<bool>(m_data) ? "true" : "false";
        default: return std::string();
    }
}

const Value::Array& Value::asArray() const {
    return isArray() ? std::get<Array>(m_data) : kEmptyArray;
}

const Value::Dict& Value::asDict() const {
    return isDict() ? std::get<Dict>(m_data) : kEmptyDict;
}

Value::Array& Value::array() {
    if (!isArray()) {
        m_data = Array();
    }
    return std::get<Array>(m_data);
}

Value::Dict& Value::dict() {
    if (!isDict()) {
        m_data = Dict();
    }
    return std::get<Dict>(m_data);
}

const Value* Value::find(std::string_view key) const {
    if (!isDict()) {
        return nullptr;
    }
    const Dict& d = std::get<Dict>(m_data);
    // The transparent comparator of Dict lets the view be looked up without building a
    // std::string.
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* v = find(key);
    // A missing key and a stored null look the same here; find tells them apart.
    return v != nullptr ? *v : kNull;
}

const Value& Value::operator[](std::size_t index) const {
    const Array& a = asArray();
    // Any other kind reads as an empty array, so the bounds test covers it as well.
    return index < a.size() ? a[index] : kNull;
}

std::size_t Value::size() const {
    if (isArray()) {
        return std::get<Array>(m_data).size();
    }
    if (isDict()) {
        return std::get<Dict>(m_data).size();
    }
    return 0;
}

}  // namespace sf
