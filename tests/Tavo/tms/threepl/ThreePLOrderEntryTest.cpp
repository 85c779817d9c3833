// The 3PL order form per business form: which fields a picked form switches on, which check
// stops the save with its message, and how many order rows the insert carries for the chosen
// part numbers, with or without one departure batch and the rows' own box types.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kInsertPath = "/api/insert3PLOrder";

// The form with a picker that hands back two chosen part numbers at once.
class ChosenPartsOrderDlg : public CRZTMS3PLOrderInputDlg
{
  public:
    using CRZTMS3PLOrderInputDlg::CRZTMS3PLOrderInputDlg;
    INT_PTR RunSerialPicker(CRZTMS3PLSelectSerialDlg& picker) override
    {
        const struct {
            const char* serial;
            const char8_t* boxType;
            const char* cases;
            const char* pieces;
        } parts[] = {{"P10020-A", u8"周转箱", "5", "60"}, {"C10027-B", u8"纸箱", "1", "7"}};
        for (const auto& part : parts) {
            auto* row = new CRZTable;
            row->SetValue("serial", part.serial);
            row->SetValue("factory", reinterpret_cast<const char*>(u8"萧山一厂"));
            row->SetValue("box_type", reinterpret_cast<const char*>(part.boxType));
            row->SetValue("cases", part.cases);
            row->SetValue("pieces", part.pieces);
            row->SetValue("package_piece", "12");
            row->SetValue("origin_address", reinterpret_cast<const char*>(u8"杭州萧山"));
            row->SetValue("dest_address", reinterpret_cast<const char*>(u8"上海安亭"));
            picker.m_result.AddTable(row);
        }
        return IDOK;
    }
};

class ThreePLOrderEntryTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        // The program's own item windows: drop-downs read and send what they show.
        m_savedWindows = &ControlItemContext();
        (void)InstallControlItemContext(&m_programWindows);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        (void)InstallControlItemContext(m_savedWindows);
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<ChosenPartsOrderDlg> OpenNewOrder()
    {
        auto dialog = std::make_unique<ChosenPartsOrderDlg>(&host);
        dialog->m_editNew = 1;
        dialog->m_record.SetValue("department_id", "7");
        dialog->SetDialogSize(700, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static bool Enabled(CRZTMS3PLOrderInputDlg& dialog, const char* name)
    {
        // The form's enable switch, which read-only edits follow without taking typing.
        const CControlItem* item = dialog.FindItemIn(CRZTMS3PLOrderInputDlg::kTable, name);
        return item != nullptr && (item->state & 0x4) != 0;
    }
    // The warning the save shows, if any, is kept and closed.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }
    // The items of the insert after the first `before` ones, or none.
    std::vector<const CAPPParamItem*> InsertedRows(size_t before)
    {
        std::vector<const CAPPParamItem*> rows;
        const auto calls = fake.CallsTo(kInsertPath);
        if (calls.size() <= before)
            return rows;
        sent = std::make_unique<CAPPParamItem>();
        if (!ParseJsonText(sent.get(), calls.back().json.c_str(), static_cast<int>(calls.back().json.size())))
            return rows;
        if (const CAPPParamItem* items = sent->FindChild("items"))
            for (const auto& item : items->children)
                rows.push_back(item.get());
        return rows;
    }
    std::unique_ptr<CAPPParamItem> sent;
    std::vector<std::string> warnings;
    CControlItemContext* m_savedWindows = nullptr;
    CItemWindowsContext m_programWindows;
};

TEST_F(ThreePLOrderEntryTest, EachBusinessFormSwitchesItsFieldsChecksItsOwnAndSendsItsRows)
{
    const char* const kNoMessage = "";
    const struct {
        const char* odType;
        bool vehicleType, factory, serial, priceType; // enabled once the form is picked
        const char8_t* vehicleTypeValue;
        bool addParts;
        const char* message; // the warning that stops the save, or none
        size_t rows;         // order rows inserted
        bool batch;          // one departure batch on every row
        bool rowBoxTypes;    // each row its part's box type, else the form's
    } cases[] = {
        {"ltll", false, true, true, false, u8"", true, kNoMessage, 2, false, true},
        {"ltll", false, true, true, false, u8"", false, "【零件号】不能为空!", 0, false, false},
        {"vehicle", true, false, true, false, u8"4.2米厢式", true, kNoMessage, 2, true, true},
        {"vehicle", true, false, true, false, u8"", true, "【车型】不能为空!", 0, false, false},
        {"ocean", false, false, true, false, u8"", true, kNoMessage, 2, true, false},
        {"back_box", false, false, false, true, u8"", true, kNoMessage, 1, false, false},
        {"temp", false, false, false, false, u8"", false, kNoMessage, 1, false, false},
        {"milk_run", false, false, false, false, u8"", false, "缺少零件号，请添加零件号后再保存!", 0, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.odType) + (c.addParts ? " with parts" : " without parts"));
        warnings.clear();
        const size_t before = fake.CallsTo(kInsertPath).size();
        std::unique_ptr<ChosenPartsOrderDlg> dialog = OpenNewOrder();
        const char* table = CRZTMS3PLOrderInputDlg::kTable;
        for (const auto& [name, value] : {std::pair{"project_name", u8"华东仓配项目"},
                                          {"supplier", u8"浙江顺程物流有限公司"},
                                          {"carrier_name", u8"浙江安吉物流有限公司"},
                                          {"box_type", u8"40GP"},
                                          {"r_freight", u8"100"}})
            dialog->SetItemValue(table, name, reinterpret_cast<const char*>(value));
        // The project's types as its look-up fills them, each by its word.
        auto* types = dynamic_cast<CMyComboBox*>(dialog->FindItemIn(table, "project_type")->window);
        ASSERT_NE(types, nullptr);
        types->ResetContent();
        (void)types->AddItem("城市配送", "distribution", "", FALSE);
        (void)types->SetCurSel(0, FALSE);
        dialog->SetItemValue(table, "project_type", "distribution");
        ASSERT_EQ(dialog->GetItemValue(table, "project_type"), "distribution");
        // A business form picked: the form switches its fields.
        CControlItem* odType = dialog->FindItemIn(table, "od_type");
        ASSERT_NE(odType, nullptr);
        // The business forms the carrier's contract offers, after the empty entry.
        auto* forms = dynamic_cast<CMyComboBox*>(odType->window);
        ASSERT_NE(forms, nullptr);
        forms->ResetContent();
        (void)forms->AddItem("", "", "", FALSE);
        (void)forms->AddItem(c.odType, c.odType, "", FALSE);
        dialog->SetItemValue(table, "od_type", c.odType);
        (void)forms->SetCurSel(1, FALSE);
        ASSERT_EQ(dialog->GetItemValue(table, "od_type"), c.odType);
        // The pick itself is walked by clicks (ThreePLOrderWalk); here the form's rule runs as
        // a pick runs it.
        dialog->EnableFieldsByOdType(odType);
        EXPECT_EQ(Enabled(*dialog, "vehicle_type"), c.vehicleType);
        EXPECT_EQ(Enabled(*dialog, "factory"), c.factory);
        EXPECT_EQ(Enabled(*dialog, "serial"), c.serial);
        EXPECT_EQ(Enabled(*dialog, "price_type"), c.priceType);
        EXPECT_TRUE(Enabled(*dialog, "box_type"));
        EXPECT_TRUE(Enabled(*dialog, "cases"));
        dialog->SetItemValue(table, "vehicle_type", reinterpret_cast<const char*>(c.vehicleTypeValue));
        if (c.addParts)
            dialog->AddSerialRows();

        // A warning, expected or not, is caught rather than left waiting.
        platform::test::ClearModalScript();
        CatchWarning();
        dialog->SaveForm(0, 1901);
        platform::test::PumpUntil([&] { return fake.CallsTo(kInsertPath).size() > before; },
                                  c.rows > 0 ? 5000 : 300);
        const std::vector<const CAPPParamItem*> rows = InsertedRows(before);
        ASSERT_EQ(rows.size(), c.rows)
            << (warnings.empty() ? std::string() : platform::GbkToUtf8String(warnings.front()));
        if (*c.message != '\0')
            EXPECT_EQ(warnings, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(warnings.empty());
        std::string batch;
        for (size_t i = 0; i < rows.size(); ++i) {
            const CAPPParamItem& row = *rows[i];
            EXPECT_EQ(row.GetChildValue("od_type"), c.odType);
            if (c.batch) {
                EXPECT_EQ(row.GetChildValue("vehicle_batch").size(), 20u) << i;
                if (i == 0)
                    batch = row.GetChildValue("vehicle_batch");
                EXPECT_EQ(row.GetChildValue("vehicle_batch"), batch) << i;
            } else {
                EXPECT_EQ(row.FindChild("vehicle_batch"), nullptr) << i;
            }
            if (c.rows > 1) {
                EXPECT_EQ(row.GetChildValue("serial"), i == 0 ? "P10020-A" : "C10027-B");
                const char* partBox = i == 0 ? reinterpret_cast<const char*>(u8"周转箱")
                                             : reinterpret_cast<const char*>(u8"纸箱");
                EXPECT_EQ(row.GetChildValue("box_type"), c.rowBoxTypes ? partBox : "40GP") << i;
                EXPECT_EQ(row.FindChild("package_piece"), nullptr) << i;
            } else {
                // One row: the form as it stands, its own quantities included.
                EXPECT_NE(row.FindChild("package_piece"), nullptr);
                EXPECT_EQ(row.GetChildValue("box_type"), "40GP");
            }
        }
        dialog->DestroyWindow();
    }
}

} // namespace
