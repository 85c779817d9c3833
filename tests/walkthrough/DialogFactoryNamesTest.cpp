// Every class name a page hands the dialog factory as text has a creator once the program has
// registered its creators, as main() and the application's start do: a misspelt or forgotten name
// would otherwise only show as a dialog that never opens.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/workspace/PageCatalogue.h"
#include "tests/walkthrough/EveryDialogCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The factory's own calls, and the helpers that pass their first argument on to them.
bool IsFactoryCall(const std::string& name)
{
    static const std::set<std::string> calls{"OpenDialogModal", "CreateDialogByName", "HasDialogCreator",
                                             "RunSeamPicker", "PickRecord"};
    if (calls.count(name) != 0)
        return true;
    return name.rfind("Open", 0) == 0 && std::all_of(name.begin() + 4, name.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c));
           });
}

// The code without its line comments (a name in a comment is opened by nobody).
std::string WithoutLineComments(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t comment = text.find("//", at);
        if (comment == std::string::npos) {
            code.append(text, at, std::string::npos);
            break;
        }
        code.append(text, at, comment - at);
        at = text.find('\n', comment);
        if (at == std::string::npos)
            break;
    }
    return code;
}

// The class name handed as the first argument of a factory call whose quote opens at `quote`;
// empty when the quote opens no such argument. A string literal is looked at from its quote: far
// fewer places than every character of the tree.
std::string NameHandedAt(const std::string& code, size_t quote)
{
    size_t end = quote + 1;
    if (end + 1 >= code.size() || code[end] != 'C' ||
        !std::isupper(static_cast<unsigned char>(code[end + 1])))
        return std::string();
    while (end < code.size() && IsWordChar(code[end]))
        ++end;
    if (end >= code.size() || code[end] != '"')
        return std::string();
    size_t before = quote;
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1])))
        --before;
    if (before == 0 || code[before - 1] != '(')
        return std::string();
    const size_t callEnd = before - 1;
    size_t callStart = callEnd;
    while (callStart > 0 && IsWordChar(code[callStart - 1]))
        --callStart;
    if (!IsFactoryCall(code.substr(callStart, callEnd - callStart)))
        return std::string();
    return code.substr(quote + 1, end - quote - 1);
}

// Class name -> the first source file that hands it to the factory.
std::map<std::string, std::string> NamesHandedToTheFactory()
{
    std::map<std::string, std::string> names;
    const std::filesystem::path root = std::filesystem::path(TAVO_SOURCE_DIR) / "Tavo";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = WithoutLineComments(text.str());
        for (size_t quote = code.find("\"C"); quote != std::string::npos; quote = code.find("\"C", quote + 1))
            if (const std::string name = NameHandedAt(code, quote); !name.empty())
                names.emplace(name, std::filesystem::relative(entry.path(), TAVO_SOURCE_DIR).string());
    }
    return names;
}

} // namespace

// Shows: every dialog class a page opens by name is registered with the dialog factory
TEST(DialogFactoryNames, EveryNameHandedToTheFactoryIsRegistered)
{
    const std::map<std::string, std::string> names = NamesHandedToTheFactory();
    // The pages open well over a hundred dialogs by name; far fewer means the scan found nothing.
    ASSERT_GT(names.size(), 100U);
    RegisterEveryDialogCreator();
    for (const auto& [name, where] : names)
        EXPECT_TRUE(HasDialogCreator(name.c_str()))
            << name << " is opened by name in " << where << " but no folder registers it";
}

// Shows: every page the page catalogue opens is a class some folder registers
TEST(DialogFactoryNames, EveryCataloguedPageOpensARegisteredClass)
{
    RegisterEveryDialogCreator();
    int pages = 0;
    for (const PageEntry& entry : PageEntries()) {
        // The menu and the home page are made by the tab area itself, never by name.
        if (entry.action != PageAction::Open || entry.id == kMenuTabId || entry.id == kHomeTabId)
            continue;
        ++pages;
        ASSERT_NE(entry.className, nullptr) << entry.id;
        EXPECT_TRUE(HasDialogCreator(entry.className))
            << "page " << entry.id << " opens " << entry.className << ", which no folder registers";
    }
    ASSERT_GT(pages, 100);
}
