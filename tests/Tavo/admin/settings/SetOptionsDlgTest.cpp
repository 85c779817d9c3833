// 选项设置 against the local store and the stand-in: the option types an entry form's lookups
// offer, the two lists of a constant type, moves, a saved order kept locally and in the session
// (all of it or nothing), 使用默认, and the branch's vehicle types read, narrowed and saved on the
// service, with a reply for an earlier choice dropped.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/settings/SetOptionsDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceRememberedInputs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string OptionsU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

CControlItem* OptionsField(CControlItem& parent, const char* name, const char* caption,
                           const char* constantType, const char* kind = "combo")
{
    auto* field = new CControlItem;
    field->name = name;
    field->displayname = caption;
    field->type = kind;
    if (constantType != nullptr) {
        field->table_name = "RZ_CONSTANT";
        field->table_code_item_name = "code";
        field->table_descr_item_name = "descr";
        field->table_type_item_name = "type";
        field->table_type_item_value = constantType;
    }
    if (!parent.AddChild(field)) {
        delete field;
        return nullptr;
    }
    return field;
}

class SetOptionsDlgTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
        session = std::make_unique<CSession>();
        theSession = session.get();
        CAPPParamItem constants;
        const char* json =
            R"({"pay_type":[{"code":"cash","descr":"xianfu"},{"code":"month","descr":"yuejie"},)"
            R"({"code":"arrive","descr":"daofu"}],"receipt_type":[{"code":"none","descr":"wu"},)"
            R"({"code":"paper","descr":"zhi"}],"single":[{"code":"only","descr":"one"}],)"
            R"("weight":[{"code":"t","descr":"ton"},{"code":"kg","descr":"kilo"}]})";
        ASSERT_TRUE(ParseJsonText(&constants, json, static_cast<int>(std::string(json).size())));
        session->StoreConstants(&constants, true);
        // The waybill form: its lookups, a vehicle type and a goods list with its own lookup.
        form.name = "RZ_SHIPPING_ORDER";
        OptionsField(form, "pay_type", "付款方式:", "pay_type");
        OptionsField(form, "single_choice", "唯一:", "single");
        OptionsField(form, "weight_unit", "重量单位:", "weight");
        OptionsField(form, "vehicle_type", "车型:", nullptr);
        OptionsField(form, "consignor_name", "发货单位:", nullptr);
        CControlItem* goods = OptionsField(form, "RZ_SHIPPING_ORDER_GOODS_LIST", "货物:", nullptr, "list");
        OptionsField(*goods, "receipt_type", "回单:", "receipt_type");
        OptionsField(*goods, "pay_again", "付款:", "pay_type");
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CSetOptionsDlg> OpenOptions()
    {
        auto dialog = std::make_unique<CSetOptionsDlg>(&host);
        dialog->SetDialogSize(400, 480);
        dialog->SetTableName("RZ_SHIPPING_ORDER");
        dialog->SetOpenerForm(&form);
        EXPECT_TRUE(dialog->Create(CSetOptionsDlg::kTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static void Choose(CSetOptionsDlg& dialog, const char* type)
    {
        CControlItem* option = dialog.FindItem(CSetOptionsDlg::kOptionName);
        ASSERT_NE(option, nullptr);
        option->SetValue(type);
        dialog.OnItemChanged(0, option->id);
    }
    static void Select(CSetOptionsDlg& dialog, const char* list, int position)
    {
        CMyListCtrl* grid = dialog.FindItem(list) != nullptr
                                ? dynamic_cast<CMyListCtrl*>(dialog.FindItem(list)->window)
                                : nullptr;
        ASSERT_NE(grid, nullptr);
        grid->SetCurSel(position);
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    static std::vector<std::string> Codes(const CSetOptionsDlg& dialog, const char* list)
    {
        std::vector<std::string> codes;
        for (const CString& code : dialog.ShownCodes(list))
            codes.push_back(code.str());
        return codes;
    }
    static std::vector<std::string> StoredCodes(const char* type)
    {
        CAPPParamItem rows;
        theLogisticsDB.QueryOptions(type, CString(), &rows);
        std::vector<std::string> codes;
        for (const auto& row : rows.children)
            codes.push_back(row->GetChildValue("code") + "@" + row->GetChildValue("seq"));
        return codes;
    }
    std::vector<std::string> SessionCodes(const char* type)
    {
        std::vector<std::string> codes;
        if (const CAPPParamItem* group = session->FindConstantGroup(type))
            for (const auto& row : group->children)
                codes.push_back(row->GetChildValue("code"));
        return codes;
    }
    void AnswerWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(warning->m_text.str());
            warned = true;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }

    std::unique_ptr<CSession> session;
    CControlItem form;
    bool warned = false;
    std::vector<std::string> warnings;
};

TEST_F(SetOptionsDlgTest, TheFormsLookupsWithTwoConstantsOrMoreAreOffered)
{
    std::vector<std::string> offered;
    for (const CSetOptionsDlg::OptionType& type : CSetOptionsDlg::CollectOptionTypes(&form))
        offered.push_back(std::string(type.first.str()) + "=" + type.second.str());
    // One constant, a unit type and a field without a lookup give nothing; a list gives its
    // columns, and a type used twice is offered twice.
    EXPECT_EQ(offered, (std::vector<std::string>{"付款方式=pay_type", "车辆类型=vehicle_type",
                                                 "回单=receipt_type", "付款=pay_type"}));
    EXPECT_TRUE(CSetOptionsDlg::CollectOptionTypes(nullptr).empty());

    auto dialog = OpenOptions();
    EXPECT_EQ(dialog->m_captionText, "选项设置");
    // Nothing is chosen yet: both lists are empty and nothing can be saved.
    EXPECT_TRUE(Codes(*dialog, CSetOptionsDlg::kLeft).empty());
    EXPECT_TRUE(Codes(*dialog, CSetOptionsDlg::kRight).empty());
    EXPECT_FALSE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());
    EXPECT_FALSE(dialog->FindItemById(kCmdUseDefault)->window->IsWindowEnabled());
    dialog->DestroyWindow();
}

TEST_F(SetOptionsDlgTest, AChosenOrderIsSavedLocallyAndOfferedAtOnceUntilDefaultsAreUsed)
{
    auto dialog = OpenOptions();
    Choose(*dialog, "pay_type");
    // Nothing stored: every constant on the right, in the store's order.
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"cash", "month", "arrive"}));
    EXPECT_TRUE(Codes(*dialog, CSetOptionsDlg::kLeft).empty());

    Select(*dialog, CSetOptionsDlg::kRight, 1);
    dialog->OnCommandId(0, kCmdRemove);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kLeft), (std::vector<std::string>{"month"}));
    // Up from the top and down from the bottom change nothing; down from the top does.
    Select(*dialog, CSetOptionsDlg::kRight, 0);
    dialog->OnCommandId(0, kCmdMoveUp);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"cash", "arrive"}));
    dialog->OnCommandId(0, kCmdMoveDown);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"arrive", "cash"}));
    dialog->OnCommandId(0, kCmdMoveDown);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"arrive", "cash"}));
    // The moves' selection changes reach the dialog before the user can press 保存.
    platform::test::ProcessEvents();
    EXPECT_TRUE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());

    dialog->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(warned);
    EXPECT_EQ(StoredCodes("pay_type"), (std::vector<std::string>{"arrive@1", "cash@2"}));
    EXPECT_EQ(SessionCodes("pay_type"), (std::vector<std::string>{"arrive", "cash"}));
    EXPECT_FALSE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());

    // Opened again, the stored order stands and the rest waits on the left.
    Choose(*dialog, "receipt_type");
    Choose(*dialog, "pay_type");
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"arrive", "cash"}));
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kLeft), (std::vector<std::string>{"month"}));

    // 使用默认 forgets the stored choice; the session keeps the saved one until the next save.
    dialog->OnCommandId(0, kCmdUseDefault);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"cash", "month", "arrive"}));
    EXPECT_TRUE(StoredCodes("pay_type").empty());
    EXPECT_EQ(SessionCodes("pay_type"), (std::vector<std::string>{"arrive", "cash"}));
    dialog->DestroyWindow();
}

TEST_F(SetOptionsDlgTest, ASaveWithAFailingStatementKeepsTheStoredChoiceAndWarns)
{
    auto dialog = OpenOptions();
    Choose(*dialog, "pay_type");
    Select(*dialog, CSetOptionsDlg::kRight, 2);
    dialog->OnCommandId(0, kCmdRemove);
    dialog->OnCommandId(0, 1901);
    ASSERT_EQ(StoredCodes("pay_type"), (std::vector<std::string>{"cash@1", "month@2"}));

    // The store refuses the second row of the next save.
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse_arrive before insert on RZ_OPTIONS "
                                       "when new.code='arrive' begin select raise(abort,'refused'); end"));
    Select(*dialog, CSetOptionsDlg::kRight, -1);
    Select(*dialog, CSetOptionsDlg::kLeft, 0);
    dialog->OnCommandId(0, kCmdSelect);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"cash", "month", "arrive"}));
    AnswerWarning();
    dialog->OnCommandId(0, 1901);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return warned; }, 3000));
    EXPECT_EQ(StoredCodes("pay_type"), (std::vector<std::string>{"cash@1", "month@2"}));
    EXPECT_EQ(SessionCodes("pay_type"), (std::vector<std::string>{"cash", "month"}));
    EXPECT_FALSE(theLogisticsDB.InTransaction());
    dialog->DestroyWindow();
}

TEST_F(SetOptionsDlgTest, TheBranchsVehicleTypesAreReadNarrowedAndSavedInTheirOrder)
{
    auto dialog = OpenOptions();
    Choose(*dialog, "vehicle_type");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Codes(*dialog, CSetOptionsDlg::kLeft).size() == 3; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight),
              (std::vector<std::string>{OptionsU8(u8"4.2米厢式"), OptionsU8(u8"9.6米高栏")}));
    // A type the branch has is not offered again.
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kLeft),
              (std::vector<std::string>{OptionsU8(u8"金杯面包"), OptionsU8(u8"6.8米厢式"),
                                        OptionsU8(u8"17.5米平板")}));
    const FakeCall own = fake.CallsTo("/api/queryMyVehicleType").back();
    EXPECT_NE(own.json.find(R"("department_id":"7")"), std::string::npos) << own.json;

    Select(*dialog, CSetOptionsDlg::kRight, 0);
    Select(*dialog, CSetOptionsDlg::kLeft, 0);
    dialog->OnCommandId(0, kCmdSelect);
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight),
              (std::vector<std::string>{OptionsU8(u8"金杯面包"), OptionsU8(u8"4.2米厢式"),
                                        OptionsU8(u8"9.6米高栏")}));
    Select(*dialog, CSetOptionsDlg::kRight, 2);
    dialog->OnCommandId(0, kCmdMoveUp);
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateMyVehicleType"));
    EXPECT_EQ(OwnVehicleTypeCodes(fake.RecordStore(), "7"),
              (std::vector<std::string>{OptionsU8(u8"金杯面包"), OptionsU8(u8"9.6米高栏"),
                                        OptionsU8(u8"4.2米厢式")}));
    const FakeCall saved = fake.CallsTo("/api/updateMyVehicleType").back();
    EXPECT_NE(saved.json.find(R"("department_id":"7")"), std::string::npos) << saved.json;
    dialog->DestroyWindow();
}

TEST_F(SetOptionsDlgTest, AVehicleTypeReplyForAnEarlierChoiceIsDropped)
{
    // The vehicle types' answer is held back until the next choice is made.
    fake.HoldNextAnswer("/api/queryMyVehicleType");
    auto dialog = OpenOptions();
    Choose(*dialog, "vehicle_type");
    Choose(*dialog, "receipt_type");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryMyVehicleType").empty(); }, 5000));
    ASSERT_TRUE(fake.HoldsAnswers());
    fake.ReleaseAnswers();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Codes(*dialog, CSetOptionsDlg::kRight), (std::vector<std::string>{"none", "paper"}));
    EXPECT_TRUE(Codes(*dialog, CSetOptionsDlg::kLeft).empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryVehicleType").empty());
    dialog->DestroyWindow();
}

} // namespace
