// Every class name a page hands the dialog factory as text has a creator once the program has
// registered its creators, as main() and the application's start do: a misspelt or forgotten name
// would otherwise only show as a dialog that never opens.

#include "tests/walkthrough/EveryDialogCreator.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{

// Class name -> the first source file that hands it to the factory.
std::map<std::string, std::string> NamesHandedToTheFactory()
{
    // The factory's own calls, and the helpers that pass their first argument on to them.
    static const std::regex call(
        R"re(\b(?:OpenDialogModal|CreateDialogByName|HasDialogCreator|Open[A-Za-z]*|RunSeamPicker|PickRecord)\(\s*"(C[A-Z][A-Za-z0-9_]*)")re");
    static const std::regex comment(R"(//[^\n]*)");
    std::map<std::string, std::string> names;
    const std::filesystem::path root = std::filesystem::path(TAVO_SOURCE_DIR) / "Tavo";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = std::regex_replace(text.str(), comment, "");
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            names.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), TAVO_SOURCE_DIR).string());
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
