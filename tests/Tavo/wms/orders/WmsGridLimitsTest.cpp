// The limits of the order grids: a goods list that reaches the framework's row cap says so once
// and its editor refuses to save an order whose lines it cannot all show; and the generations of
// a recomputation chain, counted from the markers behind each generation.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/wms/orders/WmsEditChain.h"
#include "src/http/HTTPClient.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

struct RowCapCase {
    int lines; // the order's lines on the service
    int shown;
    bool capped;
};

const RowCapCase kRowCapCases[] = {
    {4500, 4000, true},
    {4000, 4000, true}, // the framework asks for no more, so a full last chunk cannot tell
    {3999, 3999, false},
};

// The stand-in writes up to 4,000 lines before it answers a save; on a loaded machine (or under
// the sanitizers) that took longer than the 8 s of silence the client gives a service, and the
// save failed. Set before the fixture's client is made, whose workers keep the limit they start with.
struct LongerReplySilence {
    LongerReplySilence() { CHTTPClient::SetDefaultIdleLimitRounds(10 * CHTTPClient::kIdleLimitRounds); }
    ~LongerReplySilence() { CHTTPClient::SetDefaultIdleLimitRounds(CHTTPClient::kIdleLimitRounds); }
    LongerReplySilence(const LongerReplySilence&) = delete;
    LongerReplySilence& operator=(const LongerReplySilence&) = delete;
};

class WmsGridRowCapTest : private LongerReplySilence,
                          public WmsGridTest,
                          public ::testing::WithParamInterface<RowCapCase>
{
  protected:
    // The stock-in lines of order 71001, as many as the case says, paged as the service pages.
    void ServeLines(int count)
    {
        fake.ServePath("/api/v1/wms/in/list/query", [count](const CAPPParamItem& params) {
            const int offset = std::atoi(params.GetChildValue("offset").c_str());
            const int rows = std::atoi(params.GetChildValue("rows").c_str());
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            for (int i = offset; i < count && i < offset + rows; ++i) {
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", std::to_string(900000 + i));
                row->AddChild("wms_order_id", "71001");
                row->AddChild("number", "HD-DT" + std::to_string(100 + i % 7));
                row->AddChild("quantity", "2");
                row->AddChild("piece", "2");
                row->AddChild("stock_meter", "piece");
                row->AddChild("weight", "13");
                row->AddChild("weight_unit", "kg");
            }
            reply.AddChild("offset", std::to_string(offset));
            reply.AddChild("rows", std::to_string(items->children.size()));
            return reply.ToJson();
        });
    }
};

} // namespace

TEST_P(WmsGridRowCapTest, AListAtTheCapSaysSoOnceAndItsEditorRefusesToSave)
{
    const RowCapCase& c = GetParam();
    ServeLines(c.lines);
    if (c.capped)
        CatchWarning();
    auto editor = OpenEditor("CRZWMSOrderInDlg",
                             {{"id", "71001"}, {"order_type", "in"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* page = GoodsList(*editor);
    ASSERT_NE(page, nullptr);
    // Larger chunks than the page's own, so that the test asks the service a few times only.
    page->m_pageSize = 500;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->rowsLoaded != 0; }, 60000));
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), c.shown);
    EXPECT_EQ(page->IsAtRowCap(), c.capped);
    EXPECT_EQ(editor->AnyPageAtRowCap(), c.capped);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->IsRecordDirty() == 1; }, 20000));
    if (c.capped)
        EXPECT_EQ(warnings, std::vector<std::string>{"明细已达4000行上限，其后的行未显示，本单不能保存！"});
    else
        EXPECT_TRUE(warnings.empty());

    // Loading the lines again stops at the cap again, without a second notice.
    page->rowsLoaded = 0;
    page->QueryForParentRecord();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->rowsLoaded != 0; }, 60000));
    EXPECT_EQ(page->IsAtRowCap(), c.capped);
    EXPECT_EQ(warnings.size(), c.capped ? 1u : 0u);

    const size_t saves = fake.CallsTo("/api/v1/wms/in/update").size();
    if (c.capped)
        CatchWarning();
    editor->SaveForm(0, 1901);
    if (c.capped) {
        EXPECT_EQ(warnings.back(), "明细已达4000行上限，有未显示的行，本单不能保存！");
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/update").size(), saves);
    } else {
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/v1/wms/in/update").size() > saves; }, 20000));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, WmsGridRowCapTest, ::testing::ValuesIn(kRowCapCases),
                         [](const auto& info) { return std::to_string(info.param.lines); });

TEST(WmsEditChainTest, GenerationsAreCountedBetweenMarkersAndAnEmptyOneEndsTheChain)
{
    CWmsEditChain chain;
    // A typed cell: the first marker goes behind what it set off.
    EXPECT_TRUE(chain.OnEditHandled());
    // Two chained cells of the first generation, then its marker.
    EXPECT_FALSE(chain.OnEditHandled());
    EXPECT_FALSE(chain.OnEditHandled());
    EXPECT_TRUE(chain.OnMarker());
    EXPECT_EQ(chain.Depth(), 1);
    // One cell of the second generation.
    EXPECT_FALSE(chain.OnEditHandled());
    EXPECT_TRUE(chain.OnMarker());
    EXPECT_EQ(chain.Depth(), 2);
    // Nothing came of it: the chain is over.
    EXPECT_FALSE(chain.OnMarker());
    EXPECT_EQ(chain.Depth(), 0);
    EXPECT_EQ(chain.DeepestDepth(), 2);
    // A cell that sets off nothing makes no generation.
    EXPECT_TRUE(chain.OnEditHandled());
    EXPECT_FALSE(chain.OnMarker());
    EXPECT_EQ(chain.Depth(), 0);
    EXPECT_EQ(chain.DeepestDepth(), 2);
}
