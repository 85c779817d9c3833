// The 3PL part picker against the fake service's contract items: earlier choices come back on
// the first row of their part number over a 4,000-row contract, boxes give pieces, 显示已选
// shows only the chosen rows, and a query that fails or stops at the row cap keeps every
// earlier choice, with its message.

#include "Tavo/controls/Palette.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kPartsPath = "/api/queryCarrierContractItemSerial";
constexpr const char* kFailedText = "零件信息查询失败，已选的零件保留不变。";
constexpr const char* kCappedText = "零件信息超过可列出的条数，未列出的已选零件保留不变。";

std::string SerialAt(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "P%05d-A", 20001 + n);
    return text;
}

const char* PiecesPerBoxAt(int n)
{
    static const char* const perBox[] = {"12", "8", "20", "6"};
    return perBox[n % 4];
}

// A carrier contract of `count` part items, paged by the request as the service pages; the
// item at `repeatAt` (when not negative) carries the first item's part number again.
std::string ContractReply(const CAPPParamItem& params, int count, int repeatAt)
{
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int sent = 0;
    for (int n = offset; n < count && n < offset + rows; ++n, ++sent) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(90001 + n));
        item->AddChild("serial", SerialAt(n == repeatAt ? 0 : n));
        item->AddChild("factory", reinterpret_cast<const char*>(n % 2 == 0 ? u8"萧山一厂" : u8"安亭总装"));
        item->AddChild("package_piece", PiecesPerBoxAt(n));
        item->AddChild("package_weight", "2.5");
        item->AddChild("package_volume", "0.036");
        item->AddChild("box_type", reinterpret_cast<const char*>(u8"周转箱"));
        item->AddChild("price_type", "piece");
        item->AddChild("project_name", params.GetChildValue("project_name"));
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(sent));
    reply.AddChild("total", std::to_string(count));
    return reply.ToJson();
}

struct Choice {
    std::string serial;
    std::string cases;
    std::string pieces;
};

class ThreePLSerialPickerTest : public TOrderPageTest
{
  protected:
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    void ServeContract(int count, int repeatAt = -1)
    {
        fake.ServePath(kPartsPath, [count, repeatAt](const CAPPParamItem& params) {
            return ContractReply(params, count, repeatAt);
        });
    }
    void CatchWarnings(int count)
    {
        for (int n = 0; n < count; ++n)
            platform::test::PushModalAction([this](HWND box) {
                auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
                warnings.push_back(dialog->m_text.str());
                dialog->EndDialog(IDOK);
            });
    }
    void Choose(const std::vector<Choice>& choices)
    {
        earlier.Clear();
        for (const Choice& choice : choices) {
            auto* record = new CRZTable;
            record->SetValue("serial", choice.serial.c_str());
            record->SetValue("cases", choice.cases.c_str());
            record->SetValue("pieces", choice.pieces.c_str());
            earlier.AddTable(record);
        }
    }
    // The picker as the order entry opens it; done once its list holds `rows` rows and the
    // service was asked `calls` times.
    std::unique_ptr<CRZTMS3PLSelectSerialDlg> Open(int rows, size_t calls)
    {
        auto picker = std::make_unique<CRZTMS3PLSelectSerialDlg>(&host);
        picker->SetDialogSize(640, 500);
        picker->m_projectName = reinterpret_cast<const char*>(u8"华东仓配项目");
        picker->m_supplier = reinterpret_cast<const char*>(u8"浙江顺程物流有限公司");
        picker->m_earlier = &earlier;
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return Grid(*picker)->GetItemCount() == rows && fake.CallsTo(kPartsPath).size() == calls; },
            60000));
        EXPECT_TRUE(WaitUntilDone());
        return picker;
    }
    static CMyListCtrl* Grid(CRZTMS3PLSelectSerialDlg& picker) { return picker.GetMainListControl(); }
    // The rows of the part number, in display order.
    static std::vector<int> RowsOf(CRZTMS3PLSelectSerialDlg& picker, const std::string& serial)
    {
        std::vector<int> found;
        CMyListCtrl* grid = Grid(picker);
        for (int pos = 0; pos < grid->Model().ChainSize(); ++pos) {
            RowInfo* row = grid->Model().ChainAt(pos);
            if (grid->GetItemData(row->m_id)->GetValue("serial") == serial.c_str())
                found.push_back(row->m_id);
        }
        return found;
    }
    static bool Painted(CRZTMS3PLSelectSerialDlg& picker, int rowId)
    {
        RowInfo* row = Grid(picker)->FindRow(rowId);
        return row != nullptr && row->Cell(0)->m_bkColor == kPaletteCheckedRow;
    }
    static std::string Cell(CRZTMS3PLSelectSerialDlg& picker, int rowId, const char* column)
    {
        return Grid(picker)->GetItemTextByName(rowId, column).str();
    }
    static void Type(CRZTMS3PLSelectSerialDlg& picker, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = Grid(picker);
        grid->SetItemTextByName(rowId, column, text, 0);
        picker.OnListRowChanged(static_cast<WPARAM>(picker.FindItem(CRZTMS3PLSelectSerialDlg::kList)->id),
                                MakeGridCellParam(grid->FindColumnByName(column)->m_index, rowId));
    }
    static std::vector<Choice> Result(const CRZTMS3PLSelectSerialDlg& picker)
    {
        std::vector<Choice> chosen;
        for (const CRZTable* record : picker.m_result.Records())
            chosen.push_back({record->GetValue("serial").str(), record->GetValue("cases").str(),
                              record->GetValue("pieces").str()});
        return chosen;
    }

    CRZTableContainer earlier;
    std::vector<std::string> warnings;
};

// Every part of a 4,000-item contract chosen before, in the reverse order, and one part the
// contract no longer offers: each choice lands on the first row of its part number, the
// repeated part's second row stays empty, and 确定 returns the rows in display order.
TEST_F(ThreePLSerialPickerTest, EarlierChoicesComeBackOnTheFirstRowOfTheirPartOverFourThousandRows)
{
    constexpr int kParts = 4000;
    constexpr int kRepeated = 2500;
    ServeContract(kParts, kRepeated);
    std::vector<Choice> choices{{"X99999-Z", "4", "48"}};
    for (int n = kParts - 1; n >= 0; --n)
        if (n != kRepeated)
            choices.push_back({SerialAt(n), std::to_string(n % 9 + 1), std::to_string((n % 9 + 1) * 3)});
    Choose(choices);
    // 100 rows, then 40 a request up to the contract's end.
    auto picker = Open(kParts, 99);

    const std::vector<FakeCall> calls = fake.CallsTo(kPartsPath);
    CAPPParamItem first;
    (void)ParseJsonText(&first, calls.front().json.c_str(), static_cast<int>(calls.front().json.size()));
    EXPECT_EQ(first.GetChildValue("od_type"), "ltll");
    EXPECT_EQ(first.GetChildValue("rows"), "100");
    EXPECT_EQ(first.GetChildValue("factory"), "");
    EXPECT_NE(first.FindChild("carrier_name"), nullptr);

    for (int n : {0, 1, 2499, 2501, 3999}) {
        const std::vector<int> rows = RowsOf(*picker, SerialAt(n));
        ASSERT_FALSE(rows.empty()) << n;
        EXPECT_EQ(Cell(*picker, rows.front(), "cases"), std::to_string(n % 9 + 1)) << n;
        EXPECT_EQ(Cell(*picker, rows.front(), "pieces"), std::to_string((n % 9 + 1) * 3)) << n;
        EXPECT_EQ(Grid(*picker)->GetItemData(rows.front())->GetValue("cases"),
                  std::to_string(n % 9 + 1).c_str());
        EXPECT_TRUE(Painted(*picker, rows.front())) << n;
    }
    const std::vector<int> repeated = RowsOf(*picker, SerialAt(0));
    ASSERT_EQ(repeated.size(), 2U);
    EXPECT_EQ(Cell(*picker, repeated.back(), "cases"), "");
    EXPECT_FALSE(Painted(*picker, repeated.back()));

    EXPECT_TRUE(picker->ValidateForm());
    const std::vector<Choice> chosen = Result(*picker);
    ASSERT_EQ(chosen.size(), static_cast<size_t>(kParts - 1));
    // The repeated part's empty row is skipped.
    for (size_t n = 0; n < chosen.size(); ++n)
        if (const int part = static_cast<int>(n) < kRepeated ? static_cast<int>(n) : static_cast<int>(n) + 1;
            chosen[n].serial != SerialAt(part)) {
            ADD_FAILURE() << "row " << n << " is " << chosen[n].serial;
            break;
        }
    EXPECT_EQ(chosen[2500].serial, SerialAt(2501));
    EXPECT_EQ(chosen[2500].pieces, std::to_string((2501 % 9 + 1) * 3));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ThreePLSerialPickerTest, BoxesGivePiecesAndEitherCountChoosesTheRow)
{
    auto picker = Open(24, 1);
    const struct {
        const char* serial;
        const char* column;
        const char* text;
        const char* cases;
        const char* pieces;
        bool chosen;
    } cases[] = {
        {"P10020-A", "cases", "5", "5", "60", true},      // 12 a box
        {"C10027-B", "pieces", "7", "", "7", true},       // pieces leave the boxes alone
        {"H10034-A", "cases", "0", "0", "0", false},      // 20 a box
        {"GB10041-B", "cases", "3箱", "3箱", "18", true}, // the leading digits count
        {"P10048-A", "cases", "abc", "abc", "0", false},  // no digits: none
        {"C10055-B", "pieces", "0", "", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        const int rowId = RowsOf(*picker, c.serial).front();
        Type(*picker, rowId, c.column, c.text);
        EXPECT_EQ(Cell(*picker, rowId, "cases"), c.cases);
        EXPECT_EQ(Cell(*picker, rowId, "pieces"), c.pieces);
        EXPECT_EQ(Painted(*picker, rowId), c.chosen);
    }
    // Boxes typed again after pieces: the pieces follow the boxes.
    Type(*picker, RowsOf(*picker, "C10027-B").front(), "cases", "2");
    EXPECT_EQ(Cell(*picker, RowsOf(*picker, "C10027-B").front(), "pieces"), "16");

    EXPECT_TRUE(picker->ValidateForm());
    const std::vector<Choice> chosen = Result(*picker);
    ASSERT_EQ(chosen.size(), 3U);
    EXPECT_EQ(chosen[0].serial, "P10020-A");
    EXPECT_EQ(chosen[0].pieces, "60");
    EXPECT_EQ(chosen[1].serial, "C10027-B");
    EXPECT_EQ(chosen[1].cases, "2");
    EXPECT_EQ(chosen[1].pieces, "16");
    EXPECT_EQ(chosen[2].serial, "GB10041-B");
    EXPECT_EQ(chosen[2].pieces, "18");
    EXPECT_TRUE(warnings.empty());
}

// 显示已选 over 4,000 rows with three choices, one carried over and two typed: ticked, only
// the green rows show; unticked, every row again; 确定 while filtered still returns each.
TEST_F(ThreePLSerialPickerTest, ShowChosenShowsOnlyTheGreenRowsAndUntickingShowsAll)
{
    ServeContract(4000);
    Choose({{SerialAt(3210), "2", "24"}});
    auto picker = Open(4000, 99);
    Type(*picker, RowsOf(*picker, SerialAt(7)).front(), "cases", "1");
    Type(*picker, RowsOf(*picker, SerialAt(1999)).front(), "pieces", "5");
    CControlItem* shown = picker->FindItem("show_pickup");
    ASSERT_NE(shown, nullptr);
    const struct {
        const char* value;
        int rows;
    } steps[] = {{"1", 3}, {"0", 4000}, {"1", 3}};
    for (const auto& step : steps) {
        shown->SetValue(step.value);
        picker->OnItemModified(0, shown->id);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Grid(*picker)->GetItemCount() == step.rows; }, 5000))
            << step.value << ": " << Grid(*picker)->GetItemCount();
    }
    std::vector<std::string> visible;
    for (int pos = 0; pos < Grid(*picker)->GetItemCount(); ++pos)
        visible.push_back(Grid(*picker)->GetItemData(Grid(*picker)->GetRowId(pos))->GetValue("serial").str());
    EXPECT_EQ(visible, (std::vector<std::string>{SerialAt(7), SerialAt(1999), SerialAt(3210)}));
    EXPECT_TRUE(picker->ValidateForm());
    EXPECT_EQ(Result(*picker).size(), 3U);
}

// The list is not the whole contract: earlier choices on rows that arrived come back on them,
// those the list could not show are returned as they were, and the user is told once.
TEST_F(ThreePLSerialPickerTest, AFailedOrCappedQueryKeepsEveryEarlierChoiceWithItsMessage)
{
    const struct {
        const char* name;
        int parts;
        int failAfter; // requests answered before the failure; -1: none fails
        int rows;
        size_t calls;
        const char* message;
    } cases[] = {
        {"first request fails", 4000, 0, 0, 1, kFailedText},
        {"fourth request fails", 4000, 3, 180, 4, kFailedText},
        {"stopped at the cap", 4100, -1, 4020, 99, kCappedText},
    };
    // In the first chunk, in the third, far down, past the cap, and not offered at all.
    const std::vector<Choice> choices{{SerialAt(5), "1", "8"},
                                      {SerialAt(150), "3", "24"},
                                      {SerialAt(3000), "2", "24"},
                                      {SerialAt(4050), "6", "72"},
                                      {"X99999-Z", "4", "48"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        fake.ClearFailures();
        ServeContract(c.parts);
        if (c.failAfter >= 0)
            fake.FailPath(kPartsPath, FakeFault::ServiceError, 1, c.failAfter);
        Choose(choices);
        CatchWarnings(1);
        const size_t before = fake.CallsTo(kPartsPath).size();
        auto picker = Open(c.rows, before + c.calls);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings.front(), c.message);
        platform::test::ClearModalScript();

        std::vector<std::string> carried;
        for (const Choice& choice : choices) {
            const std::vector<int> rows = RowsOf(*picker, choice.serial);
            if (rows.empty())
                continue;
            EXPECT_EQ(Cell(*picker, rows.front(), "pieces"), choice.pieces) << choice.serial;
            EXPECT_TRUE(Painted(*picker, rows.front())) << choice.serial;
            carried.push_back(choice.serial);
        }
        EXPECT_TRUE(picker->ValidateForm());
        const std::vector<Choice> chosen = Result(*picker);
        ASSERT_EQ(chosen.size(), choices.size());
        // The rows shown first, in display order, then the others as they were.
        for (size_t n = 0; n < carried.size(); ++n)
            EXPECT_EQ(chosen[n].serial, carried[n]);
        for (size_t n = 0; n < chosen.size(); ++n) {
            const auto& choice = *std::find_if(choices.begin(), choices.end(),
                                               [&](const Choice& e) { return e.serial == chosen[n].serial; });
            EXPECT_EQ(chosen[n].cases, choice.cases) << choice.serial;
            EXPECT_EQ(chosen[n].pieces, choice.pieces) << choice.serial;
        }
    }
}

// A carried choice typed down to no boxes is no choice; the opener's rows are only read.
TEST_F(ThreePLSerialPickerTest, NothingTypedReturnsNothingAndTheEarlierRowsAreOnlyRead)
{
    Choose({{"P10020-A", "2", "24"}});
    auto picker = Open(24, 1);
    Type(*picker, RowsOf(*picker, "P10020-A").front(), "cases", "0");
    EXPECT_TRUE(picker->ValidateForm());
    EXPECT_TRUE(Result(*picker).empty());
    ASSERT_EQ(earlier.Records().size(), 1U);
    EXPECT_EQ(earlier.Records().front()->GetValue("cases"), "2");
}

} // namespace
