/*
 * Serialises a pugixml document only after its whole tree has passed a character check. writeXml
 * starts checkNode at the document, which hands names, values and attributes to isXmlText, and
 * that steps through the text one UTF-8 sequence at a time. The first refusal ends the walk and
 * becomes the error message.
 */
#include "engine/io/xml_writer.h"

#include <cstdio>
#include <sstream>

namespace sf {
namespace {

// Length of the well-formed UTF-8 sequence at s[i] that XML allows, or 0.
std::size_t xmlCharAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
    // The lead byte sets the length; 0x80 to 0xBF can only continue a sequence, so they give 0.
    std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || c > 0xF4 || i + len > s.size()) return 0;
    // The mask strips the length marker from the lead byte. For E2 82 AC the length is 3 and the
    // mask 0x0F, leaving 2, and the loop builds 0x20AC.
    unsigned cp = c & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point for each length, to refuse overlong forms: C0 AF decodes to 0x2F, below
    // 0x80.
    const unsigned shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < shortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF) {
        return 0;
    }
    return len;
}

bool checkNode(const pugi::xml_node& node, std::string* error) {
    std::string why;
    // Returns true when the text is refused, with the message already stored.
    const auto bad = [&](std::string_view what, std::string_view text) {
        if (isXmlText(text, &why)) return false;
        if (error != nullptr) *error = std::string(what) + " " + why;
        return true;
    };
    if (bad("element name", node.name()) || bad("text", node.value())) return false;
    for (const pugi::xml_attribute& a : node.attributes()) {
        if (bad("attribute name", a.name()) || bad("attribute value", a.value())) return false;
    }
    for (const pugi::xml_node& child : node.children()) {
        if (!checkNode(child, error)) return false;
    }
    return true;
}

}  // namespace

bool isXmlText(std::string_view text, std::string* error) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = xmlCharAt(text, i);
        if (len == 0) {
            if (error != nullptr) {
                char what[64] = {};
                std::snprintf(what, sizeof what, "holds byte 0x%02X at offset %zu, which XML cannot carry",
                              static_cast<unsigned char>(text[i]), i);
                *error = what;
            }
            return false;
        }
        i += len;
    }
    return true;
}

bool writeXml(const pugi::xml_document& doc, std::string& out, std::string* error) {
    out.clear();
    if (!checkNode(doc, error)) return false;
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The declaration has been written by hand above, so pugixml is told not to add a second one.
    doc.save(text, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    out = text.str();
    return true;
}

}  // namespace sf
