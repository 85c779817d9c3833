/*
 * Checks how values travel between a form's items and real edit windows, and how the form gathers
 * them into parameter trees. Each test starts from the same seven items, whose edits AddEdit
 * creates and attaches by hand instead of through CreateControls. Values go in through SetValue,
 * which formats them, or through Type, which writes to the window behind the item's back. They
 * come back through the item getters or the collecting methods, which mostly go by what the window
 * shows.
 */
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/controls/Edit.h"

#include <string>

namespace
{

// A waybill form whose edits are live windows on the host; the user has typed into some.
class FilledLiveForm : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        form.owner = FakeOwner();
        form.name = "RZ_SHIPPING_ORDER";
        form.db_type = "table";
        form.type = "table";
        // Sets the stored value alone; the edit stays blank, as SetValue is not used.
        AddEdit("id", "id")->value = "12";
        AddEdit("number", "string");
        AddEdit("freight", "money");
        AddEdit("piece", "int");
        AddEdit("remark", "string");
        AddEdit("code", "string")->fmt |= kFmtUpperCase;
        CControlItem* flag = AddEdit("is_closed", "bool");
        flag->value = "1";
    }
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        FrameworkWindowTest::TearDown();
    }
    // The edits are plain standard edit windows here: the value paths only use what every
    // edit window offers.
    CControlItem* AddEdit(const char* itemName, const char* dbType)
    {
        CControlItem* item = form.AddItem(itemName, nullptr, nullptr, dbType, "edit", 0);
        auto* edit = new CEdit;
        EXPECT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(0, 0, 200, 24),
                                 &host, static_cast<UINT>(item->id)));
        // From here on the item holds the edit; the tests never delete it and leave it to
        // DestroyControls in TearDown.
        item->window = edit;
        return item;
    }
    void Type(const char* itemName, const char* gbk) { form.FindItem(itemName)->window->SetWindowText(gbk); }
    CString Shown(const char* itemName)
    {
        CString text;
        form.FindItem(itemName)->window->GetWindowText(text);
        return text;
    }
    CFakeItemWindowServices services;
    CControlItem form;
};

TEST_F(FilledLiveForm, ValuesAreShownFormattedAndReadBackAsUtf8)
{
    form.FindItem("freight")->SetValue("12.5");
    form.FindItem("piece")->SetValue("007");
    // The stored "1" reaches the window only with this call, which shows it as text rather than as
    // the raw flag.
    form.FindItem("is_closed")->RefreshControl();
    form.FindItem("remark")->SetValue(U8(u8"易碎"));
    EXPECT_EQ(Shown("freight"), "12.50");
    EXPECT_EQ(Shown("piece"), "7");
    EXPECT_EQ(Shown("is_closed"), "结清");
    EXPECT_EQ(Shown("remark"), "易碎");
    EXPECT_EQ(form.FindItem("remark")->GetValue(), U8(u8"易碎"));
    EXPECT_EQ(form.FindItem("remark")->GetText(), "易碎");
    Type("code", " ab12 ");
    // The blanks are trimmed, and the capitals come from the kFmtUpperCase bit set for this item.
    EXPECT_EQ(form.FindItem("code")->GetValue(), "AB12");
    // Reading goes through the window, so the formatted 12.50 comes back, not the 12.5 that was
    // set.
    EXPECT_EQ(form.GetItemValue("freight"), "12.50");
}

TEST_F(FilledLiveForm, FullFormCarriesWhatWasTypedAndNeverANonNumber)
{
    form.FindItem("freight")->SetValue("12.5");
    Type("number", " YD-9 ");
    Type("piece", "3件");
    Type("code", "ab12");
    EXPECT_EQ(form.FindInvalidNumber(), form.FindItem("piece"));

    CAPPParamItem params;
    form.CollectParams(&params, TRUE);
    // The piece field is missing because its text is no number. The flag is sent as 0 although "1"
    // is stored, since its window was never refreshed and is blank; id has a blank window too, yet
    // sends its stored 12.
    EXPECT_EQ(DescribeParams(params), "RZ_SHIPPING_ORDER=:table{id=12:id number=YD-9:string "
                                      "freight=12.50:money remark=:string code=AB12:string "
                                      "is_closed=0:bool}");
    Type("piece", "");
    CAPPParamItem zero;
    form.CollectParams(&zero, TRUE);
    // An emptied number field is sent as 0, unlike an invalid one, which is left out.
    EXPECT_EQ(zero.FindChild("RZ_SHIPPING_ORDER")->GetChildValue("piece"), "0");
}

TEST_F(FilledLiveForm, FilledFieldsAndChangedFieldsComeFromTheWindows)
{
    Type("number", "YD-9");
    Type("remark", "加急");
    CAPPParamItem filled;
    form.AppendChildParams(&filled);
    // The fields come without a table level around them, and those with blank windows are left
    // out, id among them despite its stored value.
    EXPECT_EQ(DescribeParams(filled), std::string("number=YD-9:string remark=") +
                                          reinterpret_cast<const char*>(u8"加急") + ":string");

    // Both fields were written above, but just this one is marked as modified, so number must be
    // absent from the changed table.
    form.FindItem("remark")->SetModified(TRUE);
    CAPPParamItem changed;
    form.CollectModifiedTable(&changed);
    EXPECT_EQ(DescribeParams(changed), std::string("RZ_SHIPPING_ORDER=:table{remark=") +
                                           reinterpret_cast<const char*>(u8"加急") + ":string}");
}

TEST_F(FilledLiveForm, ShowingAnUnchangedTextDoesNotTouchTheEdit)
{
    CControlItem* number = form.FindItem("number");
    number->SetValue("YD-1");
    auto* edit = static_cast<CEdit*>(number->window);
    // Lowering the flag first means that a renewed write which marks the edit as modified would be
    // noticed below.
    edit->SetModify(FALSE);
    number->SetValue("YD-1");
    EXPECT_FALSE(edit->GetModify());
    // Clearing has to empty both the window and the stored value, so both are checked.
    item_windows::ClearAll(form);
    EXPECT_TRUE(Shown("number").IsEmpty());
    EXPECT_TRUE(number->value.IsEmpty());
}

} // namespace
