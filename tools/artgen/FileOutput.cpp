/*
 * Moves whole files between disk and a string in binary mode, so no line ending is changed.
 * Writing reports failure by throwing, reading by returning false.
 */
#include "tools/artgen/FileOutput.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace artgen {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // A bare file name has an empty parent, which names no folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, as writing to an unopened stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

bool readFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace artgen
