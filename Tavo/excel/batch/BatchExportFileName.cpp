#include "Tavo/excel/batch/BatchExportFileName.h"

#include <cstring>
#include <filesystem>

namespace
{

constexpr size_t kMaxNameBytes = 200;
constexpr const char* kExtension = ".xls";

// The length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
size_t BeSequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The text without refused characters, control bytes and broken sequences.
std::string BeCleaned(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = BeSequenceLength(lead);
        for (size_t k = 1; length > 1 && k < length; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                length = 0;
        if (length == 0) {
            ++i;
            continue;
        }
        const bool refused =
            length == 1 && (lead < 0x20 || lead == 0x7F || std::strchr("\\/:*?\"<>|", lead) != nullptr);
        if (!refused)
            out.append(text, i, length);
        i += length;
    }
    return out;
}

// Cut to at most `bytes` bytes without splitting a character.
std::string BeCut(const std::string& text, size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

std::string BatchExportFileName(const std::string& name, const std::string& second)
{
    std::string stem = name.empty() ? second : name;
    if (!second.empty())
        stem += "(" + second + ")";
    stem = BeCleaned(stem);
    const size_t first = stem.find_first_not_of(". ");
    stem = first == std::string::npos ? std::string() : stem.substr(first);
    // Room for a later "(99)" that keeps the name apart from others.
    stem = BeCut(stem, kMaxNameBytes - std::strlen(kExtension) - 8);
    if (stem.empty())
        stem = "_";
    return stem + kExtension;
}

std::string UniqueFileName(const std::string& name, const std::function<bool(const std::string&)>& taken)
{
    if (!taken(name))
        return name;
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    std::string candidate = name;
    // A folder that refuses every number is not searched for ever: the last one is taken.
    for (int n = 2; n < 100; ++n) {
        candidate = stem + "(" + std::to_string(n) + ")" + extension;
        if (!taken(candidate))
            break;
    }
    return candidate;
}

bool LiesInFolder(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder).lexically_normal();
    const fs::path file = (base / fs::path(name)).lexically_normal();
    const fs::path parent = file.parent_path();
    auto trimmed = [](const fs::path& p) {
        std::string text = p.generic_string();
        while (text.size() > 1 && text.back() == '/')
            text.pop_back();
        return text;
    };
    return !name.empty() && trimmed(parent) == trimmed(base) &&
           file.filename() == fs::path(name).filename() && name.find('/') == std::string::npos;
}
