/*
 * Converts between property-list XML and Value trees. Reading runs from file bytes through a
 * pugixml document to Reader, which walks the elements recursively and stops at the first fault.
 * Writing goes the other way: appendValue grows a pugixml document from the Value, writeXml turns
 * it into text and writeFileAtomic puts it on disk. The trip is not symmetric for every kind,
 * since a date or data element becomes a plain string Value and is written back as a string
 * element.
 */
#include "engine/io/plist.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/io/atomic_file.h"
#include "engine/io/file_utils.h"
#include "engine/io/xml_writer.h"

namespace sf {
namespace {

// Deeper nesting than any real file has; the limit keeps hostile input off the call stack.
constexpr int kMaxDepth = 200;

// The result is a view into the caller's characters, so it must not outlive them. Text made only
// of blanks gives an empty view, which both number parsers then refuse.
std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

bool parseInteger(std::string_view raw, std::int64_t& out) {
    std::string_view s = trim(raw);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        // One sign at most is removed, so "+-5" fails at the digit check below and a lone "-" is
        // caught by the empty check.
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return false;
    }
    // Accumulate as a negative number so INT64_MIN parses too.
    std::int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
        int digit = c - '0';
        // Tests for overflow before it can happen. Division rounds toward zero, so the bound is
        // exact: with value at -922337203685477580, digit 8 gives a bound of -922337203685477580
        // and passes, reaching INT64_MIN, while digit 9 gives -922337203685477579 and is refused.
        if (value < (INT64_MIN + digit) / 10) {
            return false;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // INT64_MIN has no positive counterpart, so an unsigned 9223372036854775808 is refused
        // here; negating it would overflow.
        if (value == INT64_MIN) {
            return false;
        }
        value = -value;
    }
    out = value;
    return true;
}

bool parseReal(std::string_view raw, double& out) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    std::string s(trim(raw));
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The number must use up the whole trimmed text, so "1.5x" is refused although strtod reads
    // 1.5 from it. By then out has already been assigned, so callers must go by the return value.
    return end == s.c_str() + s.size();
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Gathers six bits per character and emits a byte whenever eight are waiting; count is the number
// of low bits in the buffer not yet emitted. For "QUI=" the digits 16, 20 and 8 give 'A' after the
// second and 'B' after the third, and the two bits left over are dropped. On failure, out keeps
// the bytes decoded so far.
bool decodeBase64(std::string_view text, std::string& out) {
    std::uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            padded = true;
            continue;
        }
        int d = base64Digit(c);
        // Once a '=' has been seen, only blanks and further '=' may follow.
        if (d < 0 || padded) {
            return false;
        }
        bits = (bits << 6) | static_cast<std::uint32_t>(d);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return true;
}

// Recursive walk from elements to Values: read handles one element, and readDict calls back into
// it for each dictionary value. A failure returns through every level at once, so error still
// describes the fault that began it, and out may be left half filled.
class Reader {
public:
    std::string error;

    bool read(const pugi::xml_node& node, Value& out, int depth) {
        // The top value has depth 0 and scalars count as a level too, so a value at depth 200 is
        // accepted and one at 201 is refused.
        if (depth > kMaxDepth) {
            return fault("nesting deeper than " + std::to_string(kMaxDepth));
        }
        std::string_view name = node.name();
        if (name == "dict") {
            return readDict(node, out, depth);
        }
        if (name == "array") {
            // Turns the null Value into an array before any child is seen, so an empty element
            // yields an empty array rather than null.
            Value::Array& items = out.array();
            for (pugi::xml_node child : node.children()) {
                // The parse keeps whitespace text, so the indentation between elements shows up as
                // child nodes and has to be passed over.
                if (child.type() != pugi::node_element) {
                    continue;
                }
                Value item;
                if (!read(child, item, depth + 1)) {
                    return false;
                }
                items.push_back(std::move(item));
            }
            return true;
        }
        if (name == "string" || name == "date") {
            out = Value(std::string(node.text().get()));
            return true;
        }
        if (name == "integer") {
            std::int64_t v = 0;
            if (!parseInteger(node.text().get(), v)) {
                // Only the first 40 bytes are quoted, which keeps the error short however long the
                // bad text is.
                return fault("bad integer \"" + std::string(node.text().get()).substr(0, 40) + "\"");
            }
            out = Value(v);
            return true;
        }
        if (name == "real") {
            double d = 0.0;
            if (!parseReal(node.text().get(), d)) {
                return fault("bad real \"" + std::string(node.text().get()).substr(0, 40) + "\"");
            }
            out = Value(d);
            return true;
        }
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        if (name == "data") {
            std::string bytes;
            if (!decodeBase64(node.text().get(), bytes)) {
                return fault("bad base64 in <data>");
            }
            out = Value(std::move(bytes));
            return true;
        }
        return fault("unknown element <" + std::string(name).substr(0, 40) + ">");
    }

private:
    // Always returns false, so a caller can record the fault and leave in one statement.
    bool fault(std::string what) {
        error = std::move(what);
        return false;
    }

    // Children must alternate between key and value, and haveKey tells which is due. A second key
    // element where a value is due goes to read, which refuses it as an unknown element.
    bool readDict(const pugi::xml_node& node, Value& out, int depth) {
        Value::Dict& entries = out.dict();
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (!haveKey) {
                if (std::string_view(child.name()) != "key") {
                    return fault("expected <key> in <dict>, found <" +
                                 std::string(child.name()).substr(0, 40) + ">");
                }
                key = child.text().get();
                haveKey = true;
                continue;
            }
            Value item;
            if (!read(child, item, depth + 1)) {
                return false;
            }
            // When a key occurs twice, the later value replaces the earlier one.
            entries.insert_or_assign(key, std::move(item));
            haveKey = false;
        }
        // The children ran out while a value was still due.
        if (haveKey) {
            return fault("<key>" + key.substr(0, 40) + "</key> without a value");
        }
        return true;
    }
};

// pugixml takes C strings, so a string is checked whole (a NUL would end it early) before it
// goes in.
bool appendText(pugi::xml_node node, const std::string& text, std::string* error) {
    std::string why;
    if (!isXmlText(text, &why)) {
        // The reason follows the quoted text, as in: "abc" holds byte 0x01 at offset 3, which XML
        // cannot carry. The offset counts from the start of the whole text, not of the 40-byte
        // excerpt.
        if (error != nullptr) *error = "\"" + text.substr(0, 40) + "\" " + why;
        return false;
    }
    node.text().set(text.c_str());
    return true;
}

// Adds one element under parent, recursing into containers. A refused text stops the walk and
// leaves the tree partly built, so the document must be dropped after a false return.
bool appendValue(pugi::xml_node parent, const Value& v, std::string* error) {
    switch (v.type()) {
        // Null still needs an element: inside a dictionary a key without one would be followed by
        // the next key, and readDict would refuse the file.
        case Value::Type::Null: parent.append_child("string"); return true;
        case Value::Type::Bool: parent.append_child(v.asBool() ? "true" : "false"); return true;
        case Value::Type::Int: return appendText(parent.append_child("integer"), v.text(), error);
        case Value::Type::Double: return appendText(parent.append_child("real"), v.text(), error);
        case Value::Type::String: return appendText(parent.append_child("string"), v.asString(), error);
        case Value::Type::Array: {
            pugi::xml_node array = parent.append_child("array");
            for (const Value& item : v.asArray()) {
                if (!appendValue(array, item, error)) return false;
            }
            return true;
        }
        case Value::Type::Dict: {
            pugi::xml_node dict = parent.append_child("dict");
            for (const auto& [key, item] : v.asDict()) {
                // The key has to be appended first, because only the order of the elements ties it
                // to its value.
                if (!appendText(dict.append_child("key"), key, error) || !appendValue(dict, item, error)) return false;
            }
            return true;
        }
    }
    return true;
}

}  // namespace

std::optional<Value> parsePlist(std::string_view text, std::string_view origin, std::string* error) {
    auto report = [&](const std::string& what) -> std::optional<Value> {
        if (error != nullptr) {
            *error = what;
        } else {
            // The origin is a view that may lack a terminator, so its length is passed as the
            // precision.
            std::fprintf(stderr, "plist: %.*s: %s\n", static_cast<int>(origin.size()), origin.data(),
                         what.c_str());
        }
        return std::nullopt;
    };

    pugi::xml_document doc;
    // Whitespace-only strings are real values (" " is a valid cell), so keep such text.
    pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return report(std::string("not valid XML (") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset) + ")");
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "plist") {
        return report("root element is not <plist>");
    }
    pugi::xml_node top;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // A default node handle is false, so top doubles as the flag for a value already found.
        if (top) {
            return report("<plist> holds more than one value");
        }
        top = child;
    }
    if (!top) {
        return report("<plist> is empty");
    }
    // Reader copies text into the Values, so the result stays valid after the document is
    // destroyed.
    Reader reader;
    Value result;
    if (!reader.read(top, result, 0)) {
        return report(reader.error);
    }
    return result;
}

std::optional<Value> readPlist(std::string_view path) {
    std::optional<std::string> bytes = FileUtils::readFile(path);
    if (!bytes) {
        std::fprintf(stderr, "plist: %s: cannot read the file\n", FileUtils::resourcePath(path).c_str());
        return std::nullopt;
    }
    // No error pointer is passed, so parsePlist itself prints the fault, under the same path as a
    // failed read.
    return parsePlist(*bytes, FileUtils::resourcePath(path));
}

bool plistToString(const Value& root, std::string& out, std::string* error) {
    pugi::xml_document doc;
    // Nodes are written in the order they are appended, so the doctype must come before the root.
    // The XML declaration is left to writeXml.
    doc.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    out.clear();
    if (!appendValue(plist, root, error)) return false;
    return writeXml(doc, out, error);
}

bool writePlist(const Value& root, const std::string& path) {
    std::string text;
    std::string error;
    // The text is complete before the file is touched, so a value that cannot be written leaves an
    // existing file as it was.
    if (!plistToString(root, text, &error)) {
        std::fprintf(stderr, "plist: %s: a value %s; not written\n", path.c_str(), error.c_str());
        return false;
    }
    if (!writeFileAtomic(path, text, &error)) {
        std::fprintf(stderr, "plist: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace sf
