#pragma once
// The file a record test keeps beside it: the text the program made last time it was recorded.
// With the test's own variable set to "write" the test writes the file again instead of comparing.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace record_file
{

inline bool Rewriting(const char* variable)
{
    const char* mode = std::getenv(variable);
    return mode != nullptr && std::string(mode) == "write";
}

inline void Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The recorded text; none when the file is missing.
inline std::optional<std::string> Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace record_file
