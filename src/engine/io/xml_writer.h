#pragma once
// The one way the program writes XML (the save file, property lists, frame lists): a pugixml
// document serialised as UTF-8 after an XML declaration, one element a line, tab-indented.
// Text that XML 1.0 cannot carry (control characters other than tab, line feed and carriage
// return, broken UTF-8, U+FFFE and U+FFFF) is refused rather than written into a file that
// standard readers reject.
// Thread safety: stateless; call from any thread.

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace sf {

// Whether text can be written as XML character data or an attribute value. When not, *error
// names the first bad byte and its offset.
bool isXmlText(std::string_view text, std::string* error = nullptr);

// The document as XML text. False, with *error naming the fault, when any element name,
// attribute or text in it is not XML text; out is then left empty.
bool writeXml(const pugi::xml_document& doc, std::string& out, std::string* error = nullptr);

}  // namespace sf
