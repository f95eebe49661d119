#pragma once
// Encodes an Image as an 8-bit RGBA PNG. The same pixels always give the same bytes
// (fixed filter choice, fixed zlib level), so regenerated art does not churn the repository.

#include "tools/artgen/Image.h"

#include <filesystem>
#include <string>

namespace artgen {

std::string encodePng(const Image& image);
// Writes the PNG, creating the parent folders; throws std::runtime_error on failure.
void writePng(const Image& image, const std::filesystem::path& path);

} // namespace artgen
