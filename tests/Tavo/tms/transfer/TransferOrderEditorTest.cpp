// The transfer order editor with its windows against the fake service: a new order asks for its
// waybill by transport type and distribution-centre flag and is captioned by its kind; one save
// is posted however often 保存 is pressed meanwhile; an update leaves the state to the service.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TransferOrderEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right : {"rz_transfer_order_new", "rz_transfer_order_update", "rz_transfer_order_invalid"})
            env.Grant(right);
        login->departmentTitle = platform::GbkToUtf8String("杭州顺远").c_str();
        login->departmentName = platform::GbkToUtf8String("杭州总部").c_str();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Any box that shows is answered and its text kept, so that no step waits on one.
    void AnswerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    boxes.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    std::vector<std::string> boxes;
    std::unique_ptr<CRZTMSTransferOrderDlg> OpenNew(const char* outType, const char* transportType, int dcMode)
    {
        auto editor = std::make_unique<CRZTMSTransferOrderDlg>(&host);
        editor->m_editNew = 1;
        editor->m_dcMode = dcMode;
        editor->SetDialogSize(1000, 740);
        editor->m_record.SetValue("shipping_order_id", "61001");
        editor->m_record.SetValue("transport_type", transportType);
        editor->m_record.SetValue("out_type", outType);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return editor;
    }
    // Fills what a save needs, as a user would have.
    static void FillRequired(CRZTMSTransferOrderDlg& editor)
    {
        for (const auto& [name, value] : {std::pair{"carrier_name", "Acme"}, std::pair{"dispatch_station_name", "A"},
                                          std::pair{"dest_station_name", "B"}, std::pair{"dest_station_type", "site"},
                                          std::pair{"settlement_type", "monthly"}})
            editor.SetItemValue(CRZTMSTransferOrderDlg::kTable, name, value);
    }
};

TEST_F(TransferOrderEditorTest, NewOrderAsksForItsWaybillAndIsCaptionedByItsKind)
{
    struct Case {
        const char* outType;
        const char* transportType;
        int dcMode;
        const char* path;
        const char* caption;
    };
    const Case cases[] = {
        {"outsource", "transfer", 0, "/api/queryRZSOrderInventory", "新建外包单"},
        {"self", "transfer_2", 0, "/api/queryRZSOrder", "新建自营单"},
        {"", "transfer", 1, "/api/queryDCSOrderInventory", "新建中转单"},
        {"outsource", "transfer_2", 1, "/api/queryDCSOrder", "新建外包单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t before = fake.CallsTo(c.path).size();
        auto editor = OpenNew(c.outType, c.transportType, c.dcMode);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 10000));
        EXPECT_NE(fake.CallsTo(c.path).back().json.find(R"("id":"61001")"), std::string::npos);
        EXPECT_EQ(editor->GetCaptionText(), c.caption);
        // Once a waybill in stock is in, the title names the kind after the department.
        if (std::string(c.transportType) == "transfer") {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
            EXPECT_EQ(platform::Utf8ToGbkString(editor->FieldValue("title").str()),
                      std::string("杭州顺远【") + (c.caption + 4) + "】");
        }
        // Handed out to a carrier or branch, the order has no dispatch station of its own.
        const bool handedOut = std::string(c.outType) == "outsource" || std::string(c.outType) == "self";
        EXPECT_EQ(editor->Field("dispatch_station_name")->default_value.IsEmpty(), handedOut);
        EXPECT_NE(editor->FindItemById(1560), nullptr);
        editor->DestroyWindow();
    }
}

TEST_F(TransferOrderEditorTest, SaveIsPostedOnceWhilePressedAgainAndUpdatesLeaveTheStateOut)
{
    AnswerBoxes(4);
    auto editor = OpenNew("outsource", "transfer", 0);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
    FillRequired(*editor);
    editor->OnCommandId(0, 1901);
    editor->OnCommandId(0, 1901);
    editor->OnCommandId(0, 1466);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000)) << (boxes.empty() ? "" : boxes.front());
    platform::test::PumpUntil([] { return false; }, 100);
    const auto inserts = fake.CallsTo("/api/insertRZTransferOrder");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_NE(inserts[0].json.find(R"("transfer_order_state":"draft")"), std::string::npos) << inserts[0].json;
    EXPECT_EQ(editor->GetCaptionText(), "外包单信息【ZZ2612190001】");
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    editor->OnCommandId(0, 1938);
    ASSERT_EQ(editor->m_editModify, 1);
    ASSERT_EQ(editor->m_saveInFlight, 0);
    FillRequired(*editor);
    editor->SetItemValue(CRZTMSTransferOrderDlg::kTable, "remark", "R");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZTransferOrder").empty(); }, 10000))
        << (boxes.empty() ? "" : boxes.back());
    const std::string update = fake.CallsTo("/api/updateRZTransferOrder").back().json;
    EXPECT_NE(update.find(R"("id":"76001")"), std::string::npos) << update;
    EXPECT_EQ(update.find("transfer_order_state"), std::string::npos) << update;
    editor->DestroyWindow();
}

} // namespace
