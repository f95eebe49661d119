/*
 * Builds a property list as text in one growing string. The constructor puts in the header, each
 * call appends one line indented two spaces per open dictionary, and finish() adds the closing
 * tag. Callers must follow each key with one value or dictionary and pair beginDict with endDict.
 */
#include "tools/artgen/PlistWriter.h"

namespace artgen {

std::string escapeXml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

PlistWriter::PlistWriter() {
    _out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void PlistWriter::line(std::string_view text) {
    _out.append(static_cast<std::size_t>(_depth) * 2, ' ');
    _out += text;
    _out += '\n';
}

void PlistWriter::beginDict() {
    line("<dict>");
    ++_depth;
}

void PlistWriter::endDict() {
    // The depth drops first, so that the closing tag lines up with its opening one.
    --_depth;
    line("</dict>");
}

void PlistWriter::key(std::string_view name) { line("<key>" + escapeXml(name) + "</key>"); }
void PlistWriter::string(std::string_view value) { line("<string>" + escapeXml(value) + "</string>"); }
void PlistWriter::integer(long long value) { line("<integer>" + std::to_string(value) + "</integer>"); }
void PlistWriter::boolean(bool value) { line(value ? "<true/>" : "<false/>"); }

// Works on a copy, so _out itself stays without the closing tag.
std::string PlistWriter::finish() { return _out + "</plist>\n"; }

} // namespace artgen
