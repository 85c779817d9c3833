// What the transport and drayage lists ask the service for as they open, besides their rows: the
// drivers and vehicles for the driver and plate choices of their bars, each list from its own
// paths, and the project's users only where the company works by projects.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"
#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"
#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"
#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchMgSubDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens seven list pages in turn and compares the paths each one asks for with a table. Each page
// opens twice, once with the project setting off and once with it on, so the query for project
// users is tested both ways. The fake service keeps its calls across all openings, so a case looks
// only at those added since its own start.
class TransportListsOpeningTest : public TOrderPageTest
{
  protected:
    // Gives the table one plain function pointer type for pages of different classes. It is static
    // for that reason, and returns the common base, which is all the loop needs.
    template <class Page> static std::unique_ptr<CRZMainClientSubDlg> Make(CWnd* host)
    {
        return std::make_unique<Page>(host);
    }
};

TEST_F(TransportListsOpeningTest, EachListAsksForItsDriversVehiclesAndProjectUsers)
{
    struct Case {
        const char* page;
        std::unique_ptr<CRZMainClientSubDlg> (*make)(CWnd* host);
        // Paths that must be among the calls; further ones do not fail the case.
        std::vector<std::string> asked;
        bool projectUsers;
    };
    const Case cases[] = {
        {"派车记录",
         Make<CRZTMSDispatchMgSubDlg>,
         {"/api/v1/tms/dispatch/driver/query", "/api/v1/tms/dispatch/vehicle/query"},
         false},
        {"运输单",
         Make<CRZTMSTransportOrderMgSubDlg>,
         {"/api/queryRZTransportOrderDriver", "/api/queryRZTransportOrderVehicle"},
         false},
        // The drayage bars choose a driver, not a plate.
        {"短驳记录", Make<CRZTMSDrayageOrderMgSubDlg>, {"/api/queryRZDrayageOrderDriver"}, false},
        {"短驳明细", Make<CRZTMSDrayageV1MgSubDlg>, {"/api/queryRZDrayageOrderDriver"}, false},
        {"运输记录", Make<CRZTMSTransportMgSubDlg>, {}, true},
        {"发包记录", Make<CRZTMSTOrderTaskMgSubDlg>, {}, true},
        {"运输明细", Make<CRZTMSTransportListMgSubDlg>, {}, true},
    };
    for (const Case& c : cases)
        for (const bool project : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + (project ? " in a project department" : ""));
            // Set before the page is created, because the queries under test are sent while it
            // opens.
            env.projectDepartment = project;
            // Marks where this opening's calls begin.
            const size_t before = fake.Calls().size();
            std::unique_ptr<CRZMainClientSubDlg> page = c.make(&host);
            ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
            page->MoveWindow(0, 0, 1500, 640);
            EXPECT_TRUE(WaitUntilDone());
            std::vector<std::string> paths;
            const std::vector<FakeCall> calls = fake.Calls();
            for (size_t n = before; n < calls.size(); ++n)
                paths.push_back(calls[n].path);
            for (const std::string& path : c.asked)
                EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
            const bool askedUsers =
                std::find(paths.begin(), paths.end(), "/api/queryProjectUser") != paths.end();
            // Both sides matter: a page that uses project users must not ask for them outside a
            // project department, and the first four pages must not ask even inside one.
            EXPECT_EQ(askedUsers, project && c.projectUsers);
            page->DestroyWindow();
        }
}

} // namespace
