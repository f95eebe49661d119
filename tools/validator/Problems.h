#pragma once
// What one validation run found: one line per problem, each naming the file and the
// item ("uilayout/Dialog.json: imgDialog/btnHeart: missing"), in the order found.

#include <string>
#include <string_view>
#include <vector>

namespace validator {

class ProblemList {
public:
    // `item` may be empty when the problem is about the file as a whole.
    void add(std::string_view file, std::string_view item, std::string_view message);
    // What the engine logged while it read `file`: every line is a problem of that file.
    void addEngineLog(std::string_view file, const std::vector<std::string>& messages);

    const std::vector<std::string>& lines() const { return _lines; }
    bool empty() const { return _lines.empty(); }

private:
    std::vector<std::string> _lines;
};

// A number as a problem line shows it: at most 15 significant digits, no trailing zeros.
std::string numberText(double value);

}  // namespace validator
