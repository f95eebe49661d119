/*
 * Converts between XML property-list text and Value trees. Parsing goes in two stages: pugixml
 * builds a node tree, then a PlistReader walks it recursively, filling an out parameter at each
 * level and returning false up the whole chain at the first problem. The reason for a failure
 * stays in the reader, where parsePlist picks it up. Writing needs no XML library: writeValue
 * recurses through the Value and appends tabs, tags and escaped text to one string. Dates and data
 * are read as strings, so writing them back gives string elements.
 */
#include "engine/platform/Plist.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <pugixml.hpp>

#include "engine/base/NumberText.h"

namespace eng {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void appendJoined(std::string& out, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) out += part;
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    appendJoined(out, parts);
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Turns a pugixml tree into Values; the first problem found ends the walk.
class PlistReader {
public:
    std::optional<Value> readDocument(const pugi::xml_document& document) {
        const pugi::xml_node root = document.document_element();
        if (std::strcmp(root.name(), "plist") != 0) return fail("the root element is not <plist>");
        const pugi::xml_node content = firstElement(root);
        if (!content) return fail("<plist> holds no value");
        if (nextElement(content)) return fail("<plist> holds more than one value");
        Value value;
        // The outermost value is at depth 1, so the limit counts containers from the root down.
        if (!readValue(content, 1, value)) return std::nullopt;
        return value;
    }

    const std::string& error() const { return _error; }

private:
    std::nullopt_t fail(std::string reason) {
        if (_error.empty()) _error = std::move(reason);
        return std::nullopt;
    }

    // Picks the reader by element name. out is set only on success, and depth is the level this
    // value itself sits at.
    bool readValue(pugi::xml_node node, int depth, Value& out) {
        const std::string_view name = node.name();
        if (name == "dict") return readDict(node, depth, out);
        if (name == "array") return readArray(node, depth, out);
        if (name == "true" || name == "false") {
            if (!textOnly(node)) return false;
            out = Value(name == "true");
            return true;
        }
        std::string text;
        if (!readText(node, text)) return false;
        if (name == "string" || name == "date" || name == "data") {
            out = Value(std::move(text));
            return true;
        }
        if (name == "integer") return readInteger(text, out);
        if (name == "real") return readReal(text, out);
        fail(join({"unknown element <", name, ">"}));
        return false;
    }

    bool readDict(pugi::xml_node node, int depth, Value& out) {
        if (!enter(depth)) return false;
        ValueMap map;
        // Children come as key and value pairs, so half their number is the expected size: six
        // children make room for three entries. It is only a hint, so a wrong count does no harm.
        map.reserve(static_cast<size_t>(std::distance(node.children().begin(), node.children().end())) / 2);
        for (pugi::xml_node key = firstElement(node); key; key = nextElement(key)) {
            if (std::strcmp(key.name(), "key") != 0) {
                fail(join({"<", key.name(), "> in a <dict> where a <key> belongs"}));
                return false;
            }
            std::string keyText;
            if (!readText(key, keyText)) return false;
            // A second key element in a row is taken as the value here, and readValue then rejects
            // it as unknown.
            const pugi::xml_node valueNode = nextElement(key);
            if (!valueNode) {
                fail(join({"the key \"", keyText, "\" has no value"}));
                return false;
            }
            Value value;
            if (!readValue(valueNode, depth + 1, value)) return false;
            // When a key occurs twice, the later value wins.
            map.insert_or_assign(std::move(keyText), std::move(value));
            // Steps onto the value, so that the loop's own nextElement moves on to the following
            // key.
            key = valueNode;
        }
        out = Value(std::move(map));
        return true;
    }

    bool readArray(pugi::xml_node node, int depth, Value& out) {
        if (!enter(depth)) return false;
        ValueVector vector;
        for (pugi::xml_node item = firstElement(node); item; item = nextElement(item)) {
            Value value;
            if (!readValue(item, depth + 1, value)) return false;
            vector.push_back(std::move(value));
        }
        out = Value(std::move(vector));
        return true;
    }

    // Only dicts and arrays call this, which bounds the recursion. With the limit at 256, the
    // 256th nested container is accepted and may hold leaves, while a 257th inside it fails.
    bool enter(int depth) {
        if (depth <= kMaxPlistDepth) return true;
        fail(join({"nested deeper than ", std::to_string(kMaxPlistDepth), " levels"}));
        return false;
    }

    // A leaf holds text (plain or CDATA) and no elements.
    bool readText(pugi::xml_node node, std::string& out) {
        // Appends across all children, because text broken up by CDATA sections arrives as several
        // nodes. Other node types, such as comments, are skipped; an empty element leaves out as
        // it was.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                fail(join({"<", child.name(), "> inside <", node.name(), ">"}));
                return false;
            }
        }
        return true;
    }

    bool textOnly(pugi::xml_node node) {
        std::string ignored;
        return readText(node, ignored);
    }

    // The number has to fill the trimmed text: " 42 " gives 42, while "12px" fails because parsing
    // stops after two of four characters.
    bool readInteger(const std::string& text, Value& out) {
        const std::string_view number = trim(text);
        const char* begin = number.data();
        const char* end = nullptr;
        const int64_t value = parseLeadingInteger(begin, &end);
        if (number.empty() || end != begin + number.size()) return notANumber("integer", text);
        // 2147483647 still fits an int; 2147483648 does not and is parsed again from the text as a
        // double.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            out = Value(static_cast<int>(value));
        } else {
            out = Value(parseLeadingDouble(begin));
        }
        return true;
    }

    bool readReal(const std::string& text, Value& out) {
        const std::string_view number = trim(text);
        const char* begin = number.data();
        const char* end = nullptr;
        const double value = parseLeadingDouble(begin, &end);
        if (number.empty() || end != begin + number.size()) return notANumber("real", text);
        out = Value(value);
        return true;
    }

    bool notANumber(const char* kind, const std::string& text) {
        fail(join({"<", kind, "> holds \"", text, "\""}));
        return false;
    }

    // Skips text and other non-element nodes. Without a match it returns the null node, which
    // tests false and ends the callers' loops; the test of n is what stops this loop there.
    static pugi::xml_node firstElement(pugi::xml_node parent) {
        pugi::xml_node n = parent.first_child();
        while (n && n.type() != pugi::node_element) n = n.next_sibling();
        return n;
    }
    static pugi::xml_node nextElement(pugi::xml_node node) {
        pugi::xml_node n = node.next_sibling();
        while (n && n.type() != pugi::node_element) n = n.next_sibling();
        return n;
    }

    std::string _error;
};

int lineOfOffset(std::string_view text, ptrdiff_t offset) {
    const size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

// Quotes need no escaping, because the text goes only between tags and never into an attribute.
// Handling one character at a time means the ampersands added here are not escaped again.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
}

void writeValue(std::string& out, const Value& value, int depth) {
    const std::string indent(static_cast<size_t>(depth), '\t');
    const auto leaf = [&](const char* element, const std::string& text) {
        appendJoined(out, {indent, "<", element, ">"});
        appendEscaped(out, text);
        appendJoined(out, {"</", element, ">\n"});
    };
    switch (value.getType()) {
    case Value::Type::Map: {
        const ValueMap& map = value.asValueMap();
        std::vector<const ValueMap::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map) entries.push_back(&entry);
        // Sorting makes the text independent of the map's own iteration order. Pointers are sorted
        // to avoid copying the entries.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        appendJoined(out, {indent, "<dict>\n"});
        for (const auto* entry : entries) {
            appendJoined(out, {indent, "\t<key>"});
            appendEscaped(out, entry->first);
            out += "</key>\n";
            writeValue(out, entry->second, depth + 1);
        }
        appendJoined(out, {indent, "</dict>\n"});
        break;
    }
    case Value::Type::Vector:
        appendJoined(out, {indent, "<array>\n"});
        for (const Value& item : value.asValueVector()) writeValue(out, item, depth + 1);
        appendJoined(out, {indent, "</array>\n"});
        break;
    case Value::Type::Bool: appendJoined(out, {indent, value.asBool() ? "<true/>\n" : "<false/>\n"}); break;
    case Value::Type::Int: leaf("integer", value.asString()); break;
    case Value::Type::Float:
    case Value::Type::Double: leaf("real", value.asString()); break;
    case Value::Type::String:
    case Value::Type::None: leaf("string", value.asString()); break;
    }
}

}  // namespace

std::optional<Value> parsePlist(std::string_view text, std::string* error) {
    pugi::xml_document document;
    // Keep the white space of a leaf such as <string> </string>.
    constexpr unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!parsed) {
        // Only syntax errors get a line number; what PlistReader reports comes without one.
        if (error) *error = join({"line ", std::to_string(lineOfOffset(text, parsed.offset)), ": ", parsed.description()});
        return std::nullopt;
    }
    PlistReader reader;
    std::optional<Value> value = reader.readDocument(document);
    if (!value && error) *error = reader.error();
    return value;
}

std::string writePlist(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace eng
