#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wr {

// Writes RGBA8 pixels (rows from the top) as a PNG. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace wr
