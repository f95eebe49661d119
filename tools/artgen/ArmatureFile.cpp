/*
 * Turns an armature into JSON text by joining strings, which keeps control over line breaks and
 * field order. armatureToJson nests joined() for movements, displays and keys, and the helpers
 * format the single values.
 */
#include "tools/artgen/ArmatureFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

// dump() adds the quotes and the escapes, and it throws if the text is not valid UTF-8.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Whole numbers without a fraction, others with at most two decimals.
std::string number(float v) {
    // Rounding first decides the format: 0.6f becomes "0.60" and then "0.6", 320 becomes "320". A
    // value that reaches the "%.2f" branch has a nonzero decimal, so stripping zeros stops before
    // the point.
    const double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
    char buf[32];
    if (r == std::floor(r)) std::snprintf(buf, sizeof buf, "%.0f", r);
    else std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    if (s.find('.') != std::string::npos)
        while (s.back() == '0') s.pop_back();
    // A small negative such as -0.001 rounds to negative zero, which prints as "-0".
    return s == "-0" ? "0" : s;
}

// One key frame on one line, so that a movement reads as a table.
std::string keyLine(const ArmatureKey& k) {
    return "{ \"frame\": " + std::to_string(k.frame) + ", \"x\": " + number(k.x) + ", \"y\": " + number(k.y) +
           ", \"scaleX\": " + number(k.scaleX) + ", \"scaleY\": " + number(k.scaleY) +
           ", \"rotation\": " + number(k.rotation) + ", \"opacity\": " + std::to_string(k.opacity) + " }";
}

// The separator goes before each item except the first, so no trailing comma appears, which JSON
// forbids. An empty list gives an empty string.
template <class T, class F>
std::string joined(const std::vector<T>& items, const std::string& separator, F format) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + format(items[i]);
    return out;
}

} // namespace

std::string armatureToJson(const ArmatureData& a) {
    std::string out = "{\n";
    out += "  \"format\": \"emberfox-armature\",\n";
    out += "  \"version\": 1,\n";
    out += "  \"armature\": " + quoted(a.name) + ",\n";
    out += "  \"size\": [" + number(a.width) + ", " + number(a.height) + "],\n";
    out += "  \"movements\": [\n";
    // The separators end in a newline, and each item brings its own indentation; the key separator
    // further in carries the indentation itself.
    out += joined(a.movements, ",\n", [](const ArmatureMovement& m) {
        std::string s = "    {\n";
        s += "      \"name\": " + quoted(m.name) + ", \"duration\": " + std::to_string(m.duration) +
             ", \"frameRate\": " + std::to_string(m.frameRate) + ", \"loop\": " + (m.loop ? "true" : "false") + ",\n";
        s += "      \"displays\": [\n";
        s += joined(m.displays, ",\n", [](const ArmatureDisplay& d) {
            return "        { \"name\": " + quoted(d.name) + ", \"spriteFrame\": " + quoted(d.spriteFrame) +
                   ",\n          \"keys\": [\n            " + joined(d.keys, ",\n            ", keyLine) +
                   "\n          ] }";
        });
        s += "\n      ]\n    }";
        return s;
    });
    out += "\n  ]\n}\n";
    return out;
}

} // namespace artgen
