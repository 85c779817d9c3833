#pragma once

// A page test that makes any registered list page by its class name: every module's
// registrations and the program's whole set of definitions loaded, the item windows of the
// test's own kind installed.

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/walkthrough/EveryDialogCreator.h"

template <class Windows = CItemWindowsContext> class EveryListPageTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite() { RegisterEveryDialogCreator(); }
    void SetUp() override
    {
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
        session.userType = "company";
        if (theTableContainer.FindUITable("ui_table_fleet_dispatch") == nullptr)
            theTableContainer.LoadDefinitions();
    }

    Windows windows;
    ItemWindowsScope itemWindows;
};
