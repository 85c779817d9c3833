// A dialog that never set a path sends nothing: its query, save and delete are refused before
// they reach the service, and no busy box waits for an answer that cannot come.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include <gtest/gtest.h>

TEST_F(WmsFeeTest, RequestsWithoutAPathAreNotSent)
{
    CRZBaseDlg dialog(CRZBaseDlg::kEmptyTemplate, &host);
    ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
    const size_t before = fake.Calls().size();
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", "1");
    EXPECT_LT(dialog.PostSave("", "WMS_GOODS_STOCK", &params, 0), 0);
    EXPECT_LT(dialog.PostDelete("", "WMS_GOODS_STOCK", &params), 0);
    EXPECT_LT(dialog.SendQuery("", "WMS_GOODS_STOCK", &params, 0, 40, 1), 0);
    // A request with its path still goes out.
    EXPECT_EQ(dialog.SendQuery("/api/queryCharge", "charges", &params, 0, 40, 1), 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() > before; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    const std::vector<FakeCall> calls = fake.Calls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().path, "/api/queryCharge");
    dialog.DestroyWindow();
}
