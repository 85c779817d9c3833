// 拆包: what remains of the source item over a table of portions and weights (products that do not
// fit leave their field as it was); the dialog against the fake service's stock rows: the source
// row read by its id, 保存 refused until it has come, zero and negative portions and negative
// remainders refused before anything is sent, a typed location searched once the typing pauses,
// and a search's reply left unused once a newer search went out.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/unpack/RZWMSUnpackDlg.h"
#include "Tavo/wms/unpack/UnpackArithmetic.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The page's test controls, the form's own fields (its combo included) made too.
void CreateUnpackTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateUnpackTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

std::string Shown(const std::optional<std::string>& value)
{
    return value ? *value : std::string("<kept>");
}

} // namespace

TEST(UnpackArithmeticTest, TheRemainderIsTheSourceLessThePortions)
{
    const struct {
        UnpackInput input;
        const char* weight;
        const char* gross;
        const char* volume;
    } cases[] = {
        // 3 portions of 2 (volume 0.1) off 10, gross 12, volume 0.5: the gross loses the portions' weight.
        {{"3", "10", "12", "0.5", "2", "0.1"}, "4", "6", "0.2"},
        // No gross at the source: the remaining gross keeps what it showed.
        {{"3", "10", "0", "0.5", "2", "0.1"}, "4", "<kept>", "0.2"},
        {{"3", "10", "", "0.5", "2", "0.1"}, "4", "<kept>", "0.2"},
        // "2.5" portions are two.
        {{"2.5", "10", "12", "0.5", "2", "0.1"}, "6", "8", "0.3"},
        // No portions yet: the source as it is.
        {{"", "10", "12", "0.5", "2", "0.1"}, "10", "12", "0.5"},
        // More taken than there is: shown with its sign.
        {{"6", "10", "12", "0.5", "2", "0.1"}, "-2", "0", "-0.1"},
        // Six decimals, trailing zeros dropped.
        {{"4", "12.5", "13.2", "0.06", "0.125", "0.0025"}, "12", "12.7", "0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.portions + " x " + c.input.portionWeight);
        const UnpackRemainder remainder = ComputeUnpackRemainder(c.input);
        EXPECT_EQ(Shown(remainder.weight), c.weight);
        EXPECT_EQ(Shown(remainder.gross), c.gross);
        EXPECT_EQ(Shown(remainder.volume), c.volume);
    }
}

TEST(UnpackArithmeticTest, APortionCountOrProductBeyondRangeLeavesTheFieldsAsTheyWere)
{
    const struct {
        const char* text;
        int count;
    } counts[] = {{"3", 3},
                  {"2.5", 2},
                  {"", 0},
                  {"abc", 0},
                  {"-4", -4},
                  {" 7", 7},
                  {"99999999999999999999", INT_MAX},
                  {"-99999999999999999999", -INT_MAX}};
    for (const auto& c : counts)
        EXPECT_EQ(UnpackPortionCount(c.text), c.count) << c.text;

    // 2^31 - 1 portions of 5,000,000 (scaled by 10^6) do not fit in 64 bits: nothing is written.
    const UnpackRemainder huge = ComputeUnpackRemainder({"99999999999", "10", "12", "0.5", "5000000", "0.1"});
    EXPECT_FALSE(huge.weight.has_value());
    EXPECT_FALSE(huge.gross.has_value());
    // The volume's own product fits and is worked out.
    ASSERT_TRUE(huge.volume.has_value());
    EXPECT_EQ(*huge.volume, "-214748364.2");
    // A source text beyond 64 bits is not read as a wrapped number either.
    const UnpackRemainder wide = ComputeUnpackRemainder({"1", "99999999999999999999", "0", "0", "1", "0"});
    EXPECT_FALSE(wide.weight.has_value());
}

class UnpackDlgTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        testWindows.makeControls = &CreateUnpackTestControls;
    }
    std::unique_ptr<CRZWMSUnpackDlg> OpenUnpack(const char* stockId)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = 1;
        args.newRecord = true;
        args.width = 860;
        args.height = 600;
        args.SetField("wms_goods_stock_id", stockId);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSUnpackDlg", args);
        auto* dialog = dynamic_cast<CRZWMSUnpackDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSUnpackDlg> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    bool AwaitSource(CRZWMSUnpackDlg& dialog)
    {
        return platform::test::PumpUntil([&] { return !Value(dialog, "number").IsEmpty(); }, 10000);
    }
    static CString Value(CRZWMSUnpackDlg& dialog, const char* name)
    {
        return dialog.GetItemValue(dialog.m_tableName, name);
    }
    static void Type(CRZWMSUnpackDlg& dialog, const char* name, const char* text)
    {
        CControlItem* item = dialog.FindItemIn(dialog.m_tableName, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
        dialog.OnItemModified(EN_CHANGE, item->id);
    }
    static bool SaveEnabled(CRZWMSUnpackDlg& dialog)
    {
        const CControlItem* button = dialog.FindItemById(kCmdSave);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // Presses 保存 and keeps the warnings it shows (GBK).
    // `open`: requests the service keeps unanswered on purpose, left open by the wait.
    std::vector<std::string> Save(CRZWMSUnpackDlg& dialog, size_t open = 0)
    {
        std::vector<std::string> warnings;
        for (int n = 0; n < 2; ++n)
            platform::test::PushModalAction([&warnings](HWND box) {
                auto* shown = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
                warnings.push_back(shown->m_text.str());
                shown->EndDialog(IDOK);
            });
        dialog.SaveForm(0, 1901);
        EXPECT_TRUE(WaitUntilDoneBut(open, client));
        platform::test::ClearModalScript();
        return warnings;
    }
};

TEST_F(UnpackDlgTest, TheSourceRowIsReadByItsIdAndSaveWaitsForIt)
{
    // The stock read never comes back: nothing may be unpacked from an empty form.
    fake.FailPath("/api/queryWMSLocationStock", FakeFault::Silent);
    auto waiting = OpenUnpack("8131");
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSLocationStock").empty(); },
                                          20000));
    EXPECT_FALSE(SaveEnabled(*waiting));
    Type(*waiting, "quantity", "3");
    EXPECT_TRUE(Save(*waiting, 1).empty());
    EXPECT_TRUE(fake.CallsTo("/api/unpackWMSInventory").empty());
    EXPECT_EQ(Value(*waiting, "op_time").GetLength(), 19);
    waiting->DestroyWindow();
    fake.ClearFailures();

    auto dialog = OpenUnpack("8131");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitSource(*dialog));
    CAPPParamItem asked;
    const std::string json = fake.CallsTo("/api/queryWMSLocationStock").back().json;
    (void)ParseJsonText(&asked, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(asked.GetChildValue("id"), "8131");
    EXPECT_EQ(Value(*dialog, "number"), "HD-DT150");
    EXPECT_EQ(Value(*dialog, "warehouse_id"), "301");
    EXPECT_EQ(Value(*dialog, "wms_goods_stock_id"), "8131");
    EXPECT_EQ(Value(*dialog, "item_weight"), "12.5");
    EXPECT_TRUE(SaveEnabled(*dialog));
    dialog->DestroyWindow();
}

TEST_F(UnpackDlgTest, BadPortionsAndNegativeRemaindersAreRefusedBeforeAnythingIsSent)
{
    auto dialog = OpenUnpack("8131");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitSource(*dialog));
    const struct {
        const char* portions;
        const char* portionWeight;
        const char* warning;
    } cases[] = {
        {"0", "2", "拆出份数不能小于等于0"},
        {"", "2", "拆出份数不能小于等于0"},
        {"-2", "2", "拆出份数不能小于等于0"},
        {"0.5", "2", "拆出份数不能小于等于0"},
        // 7 portions of 2 off 12.5 leave -1.5.
        {"7", "2", "剩余单品重量不能小于0"},
        {"2", "-1", "剩余单品体积不能小于0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portions);
        Type(*dialog, "item_un_volume", std::string(c.portionWeight) == "-1" ? "0.5" : "0.01");
        Type(*dialog, "item_un_weight", c.portionWeight);
        Type(*dialog, "quantity", c.portions);
        const std::vector<std::string> warnings = Save(*dialog);

        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0], c.warning);
        EXPECT_TRUE(fake.CallsTo("/api/unpackWMSInventory").empty());
    }

    // Three portions of 2 kg and 0.01 m3: sent with every field of the form.
    Type(*dialog, "item_un_volume", "0.01");
    Type(*dialog, "item_un_weight", "2");
    Type(*dialog, "quantity", "3");
    EXPECT_EQ(Value(*dialog, "item_r_weight"), "6.5");
    EXPECT_EQ(Value(*dialog, "item_r_volume"), "0.03");
    EXPECT_TRUE(Save(*dialog).empty());
    ASSERT_TRUE(AwaitPost("/api/unpackWMSInventory"));
    // The two sample unpacks and this one, stored last.
    std::vector<FakeRecordStore::Record> unpacks = fake.RecordStore().Query(kStockUnpackRecords, {});
    ASSERT_EQ(unpacks.size(), 3U);
    unpacks.erase(unpacks.begin(), unpacks.begin() + 2);
    EXPECT_EQ(unpacks[0].at("wms_goods_stock_id"), "8131");
    EXPECT_EQ(unpacks[0].at("quantity"), "3");
    EXPECT_EQ(unpacks[0].at("item_r_weight"), "6.5");
    for (const char* sent :
         {"left_wms_goods_stock_id", "unpack_wms_goods_stock_id", "item_r_tare", "warehouse_name"})
        EXPECT_EQ(unpacks[0].count(sent), 1U) << sent;
    // Saved once, the form leaves new mode: a second 保存 sends nothing.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !SaveEnabled(*dialog); }, 5000));
    (void)Save(*dialog);
    EXPECT_EQ(fake.CallsTo("/api/unpackWMSInventory").size(), 1U);
    dialog->DestroyWindow();
}

TEST_F(UnpackDlgTest, TypingSearchesOnceItPausesAndAnOlderReplyIsLeftUnused)
{
    auto dialog = OpenUnpack("8131");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitSource(*dialog));
    const size_t before = fake.CallsTo("/api/searchWMSLocation").size();
    platform::test::UseManualClock(true);
    // Each keystroke within the pause starts it again: nothing goes while the typing goes on.
    for (const char* typed : {"A", "A-", "A-0", "A-01"}) {
        Type(*dialog, CRZWMSUnpackDlg::kLocationTag, typed);
        platform::test::AdvanceClock(700);
        EXPECT_TRUE(WaitUntilDone());
    }
    EXPECT_EQ(fake.CallsTo("/api/searchWMSLocation").size(), before);
    platform::test::AdvanceClock(400);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/searchWMSLocation").size() > before; }, 5000));
    platform::test::AdvanceClock(1000);
    platform::test::AdvanceClock(1000);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::UseManualClock(false);
    const auto searches = fake.CallsTo("/api/searchWMSLocation");
    ASSERT_EQ(searches.size(), before + 1);
    CAPPParamItem asked;
    (void)ParseJsonText(&asked, searches.back().json.c_str(), static_cast<int>(searches.back().json.size()));
    EXPECT_EQ(asked.GetChildValue("code"), "A-01");
    EXPECT_EQ(asked.GetChildValue("warehouse_id"), "301");
    EXPECT_EQ(asked.GetChildValue("department_id"), DialogEnvironment().GetCurrentDepartmentId().str());

    CControlItem* location = dialog->FindItemIn(dialog->m_tableName, CRZWMSUnpackDlg::kLocationTag);
    ASSERT_NE(location, nullptr);
    CMyComboBox* combo = item_windows::LiveComboOf(location);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return combo->GetCount() > 0; }, 5000));
    const int offered = combo->GetCount();
    // A reply of an older search than the last one sent changes nothing.
    const auto reply = [&](int sequence, std::initializer_list<const char*> codes) {
        auto* answer = new CAPPParamItem;
        answer->AddChild("code", "0");
        answer->AddChild("tag", CRZWMSUnpackDlg::kLocationTag);
        answer->AddChild("q_seq", std::to_string(sequence));
        CAPPParamItem* items = answer->AddArray("items");
        for (const char* code : codes)
            items->AddObject("item")->AddChild("code", code);
        dialog->OnQueryData(answer);
        delete answer;
    };
    reply(dialog->LastSearch() - 1,
          {"Z-99-01", "Z-99-02", "Z-99-03", "Z-99-04", "Z-99-05", "Z-99-06", "Z-99-07"});
    EXPECT_EQ(combo->GetCount(), offered);
    reply(dialog->LastSearch(), {"A-01-09"});
    EXPECT_EQ(combo->GetCount(), 1);
    dialog->DestroyWindow();
}
