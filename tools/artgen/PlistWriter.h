#pragma once
// Writes XML property lists (dictionaries of strings, integers and booleans) with a
// fixed layout, for the sprite sheets and the sound table.

#include <string>
#include <string_view>

namespace artgen {

class PlistWriter {
public:
    PlistWriter();

    void beginDict();
    void endDict();
    void key(std::string_view name);
    void string(std::string_view value);
    void integer(long long value);
    void boolean(bool value);

    // The document with its closing lines; call once all dictionaries are closed.
    std::string finish();

private:
    void line(std::string_view text);

    std::string _out;
    int _depth = 0;
};

// Escapes &, < and > for XML text.
std::string escapeXml(std::string_view text);

} // namespace artgen
