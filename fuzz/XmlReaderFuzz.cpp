// Feeds arbitrary bytes to the template XML reader and, when they parse, through the conversions
// to the parameter tree and back to text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "src/params/ParamItem.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    CXMLDocument document;
    int used = document.Parse(bytes, static_cast<int>(size));
    if (used < 0 || !document.root)
        return 0;
    if (used > static_cast<int>(size))
        __builtin_trap();
    CAPPParamItem tree;
    XmlToParamItem(document.root.get(), &tree);
    std::string text = ParamItemToXml(&tree);
    CXMLDocument again;
    (void)again.Parse(text.data(), static_cast<int>(text.size()));
    std::string plain(bytes, size);
    std::string extracted;
    (void)XmlExtractCData(plain, extracted);
    (void)XmlDecodeEntities(plain);
    return 0;
}
