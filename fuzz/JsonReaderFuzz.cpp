// Feeds arbitrary bytes to both JSON readers of the parameter tree, then writes what it read.
// A rejected text must leave the tree empty; an accepted one must write without fault.

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CAPPParamItem document;
    if (ReadJsonDocument(&document, text.c_str()) == nullptr && !document.children.empty())
        std::abort();
    (void)document.ToJson();
    CAPPParamItem tree;
    const char* end = ParseJsonText(&tree, text.c_str(), static_cast<int>(text.size()));
    if (end == nullptr) {
        if (!tree.children.empty() || !tree.type.empty())
            std::abort();
        return 0;
    }
    if (end < text.c_str() || end > text.c_str() + text.size())
        std::abort();
    const std::string written = tree.ToJson();
    const std::string plain = tree.ToJsonPlain();
    CAPPParamItem again;
    (void)ParseJsonText(&again, written.c_str(), static_cast<int>(written.size()));
    return 0;
}
