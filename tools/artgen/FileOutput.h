#pragma once
// Reading and writing whole files for the generator (folders are created as needed).

#include <filesystem>
#include <string>

namespace artgen {

// Throws std::runtime_error when the file cannot be written.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// Returns false when the file does not exist or cannot be read.
bool readFile(const std::filesystem::path& path, std::string& bytes);

} // namespace artgen
