// The editors whose date boxes show the date alone of a column holding a time of day as well:
// a saved record whose date is left alone goes back with its stored time; a changed date goes
// as typed.

#include "DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// An editor's form as far as the save reads it: the record's id and one date box.
class CDateBoxEditor : public CMyDialog
{
  public:
    CDateBoxEditor(const char* table, const char* field) : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_tableName = table;
        m_apiPaths[kPathInsert] = "/api/insert";
        m_apiPaths[kPathUpdate] = "/api/update";
        form = new CControlItem;
        form->name = table;
        form->type = "table";
        form->db_type = "table";
        form->AddItem("id", "编号", nullptr, "string", "edit", 0)->id = 2601;
        CControlItem* date = form->AddItem(field, "日期", nullptr, "datetime", "date", 0);
        date->id = 2602;
        date->value_rc = CRect(10, 40, 200, 64);
        AddItem(form);
    }

    CControlItem* form;
};

class StoredTimeOfDayTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
};

TEST_F(StoredTimeOfDayTest, ASavedRecordKeepsItsTimeOfDayUnlessItsDateIsChanged)
{
    const struct Editor {
        const char* caption;
        const char* table;
        const char* field;
        const char* stored;
    } editors[] = {
        {"订单信息 下单时间", "RZ_T_ORDER", "order_time", "2026-12-10 08:00:00"},
        {"订单信息 提货日期", "RZ_T_ORDER", "pickup_date", "2026-12-10 14:00:00"},
        {"订单信息 送货日期", "RZ_T_ORDER", "service_date", "2026-12-12 18:00:00"},
        {"订单信息 要求送达日期", "RZ_T_ORDER", "r_service_time", "2026-12-13 17:30:00"},
        {"订单 下单日期", "RZ_ORDER", "po_time", "2026-12-10 09:07:00"},
        {"入库单 制单时间", "RZ_WMS_ORDER", "making_time", "2026-12-01 09:00:00"},
        {"采购订单 计划入库时间", "PSS_P_ORDER", "p_in_time", "2026-12-01 14:00:00"},
        {"销售订单 计划出库时间", "PSS_S_ORDER", "p_out_time", "2026-12-15 10:20:00"},
        {"轮胎入库 入库日期", "TYRE_IN_LIST", "op_date", "2026-12-17 19:00:00"},
        {"维修单 维修时间", "VEHICLE_MAINTENANCE_ORDER", "maintenance_time", "2026-12-16 10:05:00"},
        {"运输协议 签收日期", "RZ_TRANSPORT_ORDER", "signed_date", "2026-12-18 10:00:00"},
    };
    const struct Edit {
        const char* typed; // null: the date is left alone
        bool keepsTime;
    } edits[] = {{nullptr, true}, {"2026-12-20", false}};
    for (const Editor& editor : editors) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(editor.caption) + (edit.typed ? " changed" : " left alone"));
            CDateBoxEditor dialog(editor.table, editor.field);
            ASSERT_TRUE(dialog.Create(kTestTemplate));
            CAPPParamItem row;
            row.name = "item";
            row.AddChild("id", "501");
            row.AddChild(editor.field, editor.stored);
            dialog.ShowRowInForm(dialog.form, &row);
            dialog.m_editModify = 1;
            CControlItem* box = dialog.form->FindItemSz(editor.field);
            if (edit.typed != nullptr)
                box->ShowValue(edit.typed);
            const int posts = environment.posts.load();
            dialog.SaveForm(0, 1901);
            ASSERT_EQ(environment.posts.load(), posts + 1);
            EXPECT_EQ(environment.lastPostApi, "/api/update");
            CAPPParamItem request;
            const std::string& body = environment.lastPostParams;
            ASSERT_TRUE(ParseJsonText(&request, body.c_str(), static_cast<int>(body.size())));
            const CAPPParamItem* items = request.FindChild("items");
            const CAPPParamItem* record = items != nullptr ? items->FindChild("item") : nullptr;
            ASSERT_NE(record, nullptr) << body;
            EXPECT_EQ(record->GetChildValue(editor.field), edit.keepsTime ? editor.stored : edit.typed)
                << body;
            dialog.DestroyWindow();
        }
    }
}

} // namespace
