#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/controls/Edit.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// The fake session and store with rows for the lookup sources.
class LookupServices : public CFakeItemWindowServices
{
  public:
    CAPPParamItem* QueryLookupRows(const CControlItem& combo) override
    {
        ++lookups;
        const CAPPParamItem* rows = lookupRows.FindChild(combo.table_name.str());
        if (rows == nullptr)
            return nullptr;
        auto* copy = new CAPPParamItem;
        for (const auto& row : rows->children)
            copy->AppendCopy(row.get());
        return copy;
    }
    const CAPPParamItem* GetCustomerRows() override { return &customerRows; }
    void FillComboFromRows(CMyDialog&, CControlItem& combo, const CAPPParamItem* rows) override
    {
        filledCombo = &combo;
        filledRows = rows;
    }
    bool ComboOpensUpward() override { return comboUp; }

    void AddRow(CAPPParamItem& group, std::vector<std::pair<const char*, std::u8string>> members)
    {
        CAPPParamItem* row = group.AddObject("row");
        for (const auto& [member, text] : members)
            row->AddChild(member, reinterpret_cast<const char*>(text.c_str()));
    }

    CAPPParamItem lookupRows;
    CAPPParamItem customerRows;
    CControlItem* filledCombo = nullptr;
    const CAPPParamItem* filledRows = nullptr;
    int lookups = 0;
    bool comboUp = false;
};

class ItemLookup : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        form.owner = FakeOwner();
        form.type = "container";
        services.AddConstant("pay_type", "1", U8(u8"现付"));
        services.AddConstant("pay_type", "2", U8(u8"到付"));
        services.AddConstant("pay_type", "3", U8(u8" 月结 "));
    }
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        FrameworkWindowTest::TearDown();
    }
    CControlItem* AddCombo(const char* itemName, const char* tableName, UINT fmt, const char* itemValue)
    {
        CControlItem* combo = form.AddItem(itemName, itemName, itemValue, "string", "combo", 0);
        combo->table_name = tableName;
        combo->fmt = fmt;
        combo->table_type_item_value = "pay_type";
        combo->table_code_item_name = "code";
        combo->table_descr_item_name = "descr";
        return combo;
    }
    static CMyComboBox& Box(const CControlItem* item) { return *static_cast<CMyComboBox*>(item->window); }
    static std::vector<std::string> Entries(const CControlItem* item)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Box(item).GetCount(); ++i)
            texts.push_back(Box(item).GetItemText(i));
        return texts;
    }

    LookupServices services;
    CControlItem form;
};

TEST_F(ItemLookup, ConstantCombosMatchTheStoredCodeOrKeepNoChoice)
{
    CControlItem* known = AddCombo("pay_type", "RZ_CONSTANT", 0x203, "2");
    CControlItem* gone = AddCombo("old_pay_type", "RZ_CONSTANT", 0x203, "9");
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(Entries(known), (std::vector<std::string>{"全部", "现付", "到付", "月结"}));
    EXPECT_EQ(Box(known).GetCurSel(), 2);
    EXPECT_EQ(known->GetValue(), CString("2"));
    // The stored code no longer exists: nothing is chosen, not even the first entry.
    EXPECT_EQ(Box(gone).GetCurSel(), -1);
    EXPECT_EQ(gone->GetValue(), CString());
}

TEST_F(ItemLookup, TextCombosKeepFreeTextUnlessTheyMustMatch)
{
    CControlItem* free = AddCombo("pay_note", "RZ_CONSTANT", 0, "");
    CControlItem* strict = AddCombo("pay_strict", "RZ_CONSTANT", 0x200, "");
    item_windows::CreateControls(form, &host, 0);
    // Without a chosen entry the refill goes by the stored value.
    for (CControlItem* combo : {free, strict}) {
        combo->value = U8(u8"预付");
        item_windows::FillComboFromLookup(*combo);
    }
    EXPECT_EQ(Box(free).GetText(), CString("预付"));
    EXPECT_EQ(Box(free).GetCurSel(), -1);
    EXPECT_EQ(Box(strict).GetCurSel(), -1);
    free->value = U8(u8"月结");
    item_windows::FillComboFromLookup(*free);
    EXPECT_EQ(Box(free).GetCurSel(), 2); // the trimmed description matches
}

TEST_F(ItemLookup, RefillKeepsTheUsersChoice)
{
    CControlItem* combo = AddCombo("pay_type", "RZ_CONSTANT", 0x2, "");
    item_windows::CreateControls(form, &host, 0);
    Box(combo).SetCurSel(1, FALSE);
    services.AddConstant("pay_type", "4", U8(u8"回单付"));
    item_windows::FillComboFromLookup(*combo);
    EXPECT_EQ(Box(combo).GetCount(), 4);
    EXPECT_EQ(item_windows::GetComboCode(*combo), CString("2"));
}

TEST_F(ItemLookup, LocalNamesBecomeTrimmedEntriesAfterAnEmptyFirstOne)
{
    CAPPParamItem* goods = services.lookupRows.AddObject("RZ_GOODS_NAME");
    services.AddRow(*goods, {{"name", u8" 钢材 "}});
    services.AddRow(*goods, {{"name", u8"   "}});
    services.AddRow(*goods, {{"name", u8"木材"}});
    CControlItem* combo = AddCombo("goods_name", "RZ_GOODS_NAME", 0x8, "");
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"", "钢材", "木材"}));
    EXPECT_EQ(Box(combo).GetCurSel(), 0);
}

TEST_F(ItemLookup, SiteCombosSkipCustomersThatAreNoSites)
{
    services.AddRow(services.customerRows,
                    {{"id", u8"1"}, {"name", u8"总部"}, {"kind", u8"A"}, {"type", u8"site"}});
    services.AddRow(services.customerRows,
                    {{"id", u8"2"}, {"name", u8"仓库"}, {"kind", u8"A"}, {"type", u8"depot"}});
    services.AddRow(services.customerRows,
                    {{"id", u8"3"}, {"name", u8"分部"}, {"kind", u8"A"}, {"department_type", u8"office"}});
    services.AddRow(services.customerRows, {{"id", u8"4"}, {"name", u8"网点"}, {"kind", u8"A"}});
    services.AddRow(services.customerRows, {{"id", u8"5"}, {"name", u8"别家"}, {"kind", u8"B"}});
    CControlItem* sites = AddCombo("dest_site_name", "RZ_CUSTOMER", 0x2, "4");
    CControlItem* anyKind = AddCombo("carrier_name", "RZ_CUSTOMER", 0x2, "");
    for (CControlItem* combo : {sites, anyKind}) {
        combo->table_code_item_name = "id";
        combo->table_descr_item_name = "name";
        combo->table_type_item_name = "kind";
        combo->table_type_item_value = "A";
    }
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(Entries(sites), (std::vector<std::string>{"总部", "网点"}));
    EXPECT_EQ(item_windows::GetComboCode(*sites), CString("4"));
    EXPECT_EQ(Entries(anyKind), (std::vector<std::string>{"总部", "仓库", "分部", "网点"}));
}

TEST_F(ItemLookup, FlagCombosOfferTheFieldsTwoLabels)
{
    CControlItem* manual = AddCombo("is_manual", "", 0x2, "1");
    manual->db_type = "bool";
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(Entries(manual), (std::vector<std::string>{"合同", "手工"}));
    EXPECT_EQ(Box(manual).GetItemCode(0), std::string("0"));
    EXPECT_EQ(item_windows::GetComboCode(*manual), CString("1"));
}

TEST_F(ItemLookup, VehicleTypesAndRegionsAreFilledByTheOwner)
{
    CControlItem* vehicle = AddCombo("vehicle_type", "VEHICLE_TYPE", 0x2, "");
    CControlItem* region = AddCombo("city", "RZ_REGION", 0, "");
    region->table_type_item_value.Empty();
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(services.filledCombo, vehicle);
    EXPECT_EQ(services.filledRows, &services.vehicleTypes);
    services.filledCombo = nullptr;
    region->table_type_item_name = "pid";
    region->table_type_item_value = "310000";
    item_windows::FillComboFromLookup(*region);
    EXPECT_EQ(services.filledCombo, region);
}

TEST_F(ItemLookup, CombosOpenUpwardByFlagOrByTheSessionOptionUnlessPureLists)
{
    services.comboUp = true;
    CControlItem* editable = AddCombo("a", "", 0, "");
    CControlItem* pure = AddCombo("b", "", 0x200, "");
    services.comboUp = true;
    item_windows::CreateControls(form, &host, 0);
    EXPECT_TRUE(Box(editable).m_openUpward);
    EXPECT_FALSE(Box(pure).m_openUpward);
}

TEST_F(ItemLookup, SelectedRecordComesFromTheChosenEntryOrRow)
{
    CControlItem* combo = AddCombo("driver", "", 0, "");
    CControlItem* list = form.AddItem("drivers", "drivers", nullptr, nullptr, "list", 0);
    list->AddColumn("name", "姓名", "string", 80, 20);
    CControlItem* plain = form.AddItem("remark", "remark", nullptr, "string", "edit", 0);
    item_windows::CreateControls(form, &host, 0);
    CRZTable first;
    CRZTable second;
    Box(combo).AddItemWithData("老王", &first, FALSE);
    Box(combo).AddItemWithData("小李", &second, FALSE);
    EXPECT_EQ(item_windows::GetSelectedRecord(*combo), nullptr);
    Box(combo).SetCurSel(1, FALSE);
    EXPECT_EQ(item_windows::GetSelectedRecord(*combo), &second);

    auto& grid = *static_cast<CMyListCtrl*>(list->window);
    const int rowId = item_windows::InsertListRow(*list, &first, -1);
    (void)grid.SetItemData(rowId, &first);
    EXPECT_EQ(item_windows::GetSelectedRecord(*list), nullptr);
    grid.SetCurSel(0);
    EXPECT_EQ(item_windows::GetSelectedRecord(*list), &first);
    (void)grid.SetItemData(rowId, nullptr);
    EXPECT_EQ(item_windows::GetSelectedRecord(*plain), nullptr);
}

TEST_F(ItemLookup, RecordFillsGroupsAndRefreshesWhatItLacks)
{
    CControlItem* number = form.AddItem("number", "单号", nullptr, "string", "edit", 0);
    CControlItem* remark = form.AddItem("remark", "备注", "old", "string", "edit", 0);
    CControlItem* group = form.AddItem("receiver", "收货人", nullptr, nullptr, "group", 0);
    CControlItem* phone = group->AddItem("receiver_phone", "电话", nullptr, "string", "edit", 0);
    CControlItem* closed = form.AddItem("is_closed", "结清", nullptr, "bool", "checkbox", 0);
    item_windows::CreateControls(form, &host, 0);
    remark->window->SetWindowText("typed");
    CRZTable record;
    record.SetValue("number", "W9");
    record.SetValue("receiver_phone", "13800000000");
    record.SetValue("is_closed", "");
    item_windows::SetValuesFromRecord(form, &record);
    EXPECT_EQ(number->GetValue(), CString("W9"));
    EXPECT_EQ(phone->value, CString("13800000000"));
    EXPECT_EQ(phone->GetValue(), CString("13800000000"));
    EXPECT_EQ(remark->GetValue(), CString("old")); // no field: shows its own value again
    EXPECT_EQ(closed->value, CString("0"));
}

} // namespace
