// The pages and the menu's tiles as the program gathers them at start-up, row by row and in
// order, against the record in catalogue-record/: a row lost, moved, or changed in any field (a
// key, a caption, an icon, a tab's width, the class it opens) shows here, whichever file the row
// is written in.

#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/base/CodePage.h"
#include "tests/walkthrough/EveryDialogCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Texts are GBK at run time; the record is UTF-8.
std::string Text(const char* gbk)
{
    // A null field prints as "(null)" and an empty one as nothing, so a row going from one to the
    // other still differs from its record.
    return gbk != nullptr ? platform::GbkToUtf8String(gbk) : "(null)";
}

// These words are part of the recorded lines: renaming one makes each recorded row that uses it
// differ. The same holds for the kind and choice names below.
const char* ActionName(PageAction action)
{
    switch (action) {
    case PageAction::Open:
        return "open";
    case PageAction::BillDesign:
        return "bill-design";
    case PageAction::RightOnly:
        return "right-only";
    case PageAction::SelectOnly:
        return "select-only";
    }
    // Reached by a value that none of the cases names, which then stands in the line as "?".
    return "?";
}

const char* KindName(PageKind kind)
{
    switch (kind) {
    case PageKind::None:
        return "none";
    case PageKind::Hosted:
        return "hosted";
    case PageKind::SelfHosted:
        return "self-hosted";
    }
    return "?";
}

const char* ChoiceName(TileChoice choice)
{
    switch (choice) {
    case TileChoice::None:
        return "none";
    case TileChoice::AFirst:
        return "a-first";
    case TileChoice::AElse:
        return "a-else";
    case TileChoice::CFirst:
        return "c-first";
    case TileChoice::CElse:
        return "c-else";
    case TileChoice::DFirst:
        return "d-first";
    case TileChoice::DElse:
        return "d-else";
    }
    return "?";
}

// One line per page, in the order PageEntries() gives them. Id 7, opened, with null keys and
// class, title X, width 90 and no kind reads "7 open keys=(null) title=X width=90 class=(null)
// none".
std::vector<std::string> PageLines()
{
    std::vector<std::string> lines;
    for (const PageEntry& page : PageEntries()) {
        std::string line = std::to_string(page.id) + " " + ActionName(page.action) +
                           " keys=" + Text(page.keys) + (page.orOffline ? " or-offline" : "") +
                           " title=" + Text(page.title) + " width=" + std::to_string(page.width) +
                           " class=" + Text(page.className) + " " + KindName(page.kind) +
                           (page.remembered ? " remembered" : "");
        // Most of the line is fixed, but the setting is added only when it has a name; a value
        // without a name leaves no trace in the line.
        if (page.settingName != nullptr)
            line += " " + Text(page.settingName) + "=" + Text(page.settingValue);
        lines.push_back(line);
    }
    return lines;
}

// Each group gives its own line, then its tiles indented by two spaces, so a tile moved to another
// group shows even when its fields stay the same. A group without tiles still gives its line.
std::vector<std::string> TileLines()
{
    std::vector<std::string> lines;
    for (const MenuGroup& group : MenuGroups()) {
        lines.push_back("group " + Text(group.itemName) + " caption=" + Text(group.caption) +
                        " keys=" + Text(group.keys) + (group.orOffline ? " or-offline" : "") +
                        " gaps=" + std::to_string(group.firstGap) + "/" + std::to_string(group.laterGap));
        for (const MenuTile& tile : group.tiles) {
            char colour[16];
            // Padded with zeros to at least six hex digits: 255 reads "0000ff".
            std::snprintf(colour, sizeof colour, "%06lx", static_cast<unsigned long>(tile.iconColor));
            lines.push_back("  " + std::to_string(tile.id) + " keys=" + Text(tile.keys) +
                            (tile.orOffline ? " or-offline" : "") + " caption=" + Text(tile.caption) +
                            " icon=" + std::to_string(tile.icon) + " colour=" + colour +
                            " choice=" + ChoiceName(tile.choice));
        }
    }
    return lines;
}

// Reads the record from the source tree at run time, so the tree has to be there when the test
// runs.
std::vector<std::string> RecordLines(const char* name)
{
    const std::filesystem::path path =
        std::filesystem::path(TAVO_SOURCE_DIR) / "tests/dialogs/catalogue-record" / name;
    std::ifstream file(path);
    // ASSERT_TRUE would not compile in a function that returns a value. A file that fails to open
    // gives no lines, and the caller's size check then ends the test.
    EXPECT_TRUE(file.is_open()) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The first line that differs, as the program has it and as recorded, so that a change reads at
// once.
void ExpectRecorded(const std::vector<std::string>& now, const std::vector<std::string>& recorded)
{
    for (size_t i = 0; i < std::max(now.size(), recorded.size()); ++i) {
        const std::string gathered = i < now.size() ? now[i] : "(none)";
        const std::string kept = i < recorded.size() ? recorded[i] : "(none)";
        if (gathered != kept) {
            ADD_FAILURE() << "line " << i + 1 << "\n  gathered: " << gathered << "\n  recorded: " << kept;
            // One inserted row shifts all that follow, so going on would bury the real change
            // under differences it caused.
            return;
        }
    }
}

class PageCatalogueRecordTest : public ::testing::Test
{
  protected:
    // Runs once, before the first test of the suite, so both tests gather their rows with the
    // creators registered.
    static void SetUpTestSuite() { RegisterEveryDialogCreator(); }
};

TEST_F(PageCatalogueRecordTest, PagesAreTheRecordedOnesInTheRecordedOrder)
{
    const std::vector<std::string> recorded = RecordLines("pages.txt");
    // Keeps an empty or cut-short record from matching an equally empty catalogue; 200 lines are
    // still too few.
    ASSERT_GT(recorded.size(), 200u);
    ExpectRecorded(PageLines(), recorded);
}

TEST_F(PageCatalogueRecordTest, MenuGroupsAndTilesAreTheRecordedOnesInTheRecordedOrder)
{
    const std::vector<std::string> recorded = RecordLines("tiles.txt");
    // Group lines count here along with the tiles.
    ASSERT_GT(recorded.size(), 200u);
    ExpectRecorded(TileLines(), recorded);
}

} // namespace
