// Every page registers its rows from its own file while the program loads, before main and before
// any folder's creators run, and the files load in no set order between them.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Nothing here registers a creator or a row: what the test sees is what the binary loaded.
TEST(PageRegistrationTest, ThePagesRegisteredWhileTheProgramLoadedEachCommandIdOnce)
{
    const std::span<const PageEntry> rows = RegisteredPageRows();
    ASSERT_FALSE(rows.empty());
    // A row of an id registered again replaces the first and counts again: two files registering
    // one id would leave the page to whichever loaded last.
    EXPECT_EQ(PageRowsGeneration(), rows.size());
    std::set<std::string> unmade;
    for (const PageEntry& row : rows)
        if (row.className != nullptr && !HasDialogCreator(row.className))
            unmade.insert(row.className);
    EXPECT_EQ(unmade, std::set<std::string>{});
}

} // namespace
