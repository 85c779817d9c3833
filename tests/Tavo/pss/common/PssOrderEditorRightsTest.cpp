// Both order editors refuse a command whose button the user's rights leave out when it comes
// from a key or a post too: nothing is asked and the service receives nothing, where the
// right's holder is asked and the order goes.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"
#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct EditorRightCase {
    const char* className;
    const char* orderType;
    const char* id;
    std::vector<const char*> rights;   // every right of the editor
    std::vector<const char*> withheld; // the rights the command's button needs
    int command;
    const char* path;
    const char* timeField; // the stock move's time, or null: 修改 then 保存
};

} // namespace

class PssOrderEditorRightsTest : public PssPageTest
{
  protected:
    std::unique_ptr<CRZPSSOrderEditor> OpenStored(const EditorRightCase& c)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 760;
        args.SetField("order_type", c.orderType);
        args.SetField("id", c.id);
        auto editor = Make<CRZPSSOrderEditor>(c.className, args, CRZBaseDlg::kEmptyTemplate);
        if (editor) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !editor->m_record.GetValue("pss_state").IsEmpty(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
};

TEST_F(PssOrderEditorRightsTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    const EditorRightCase cases[] = {
        {"CRZPSSPurchaseOrderDlg",
         "purchase",
         "6203",
         {"pss_p_order_new", "pss_p_order_update", "pss_p_order_in"},
         {"pss_p_order_in"},
         kCmdStockIn,
         "/api/inPSSPOrder",
         "in_time"},
        {"CRZPSSSalesOrderDlg",
         "sales",
         "8204",
         {"pss_s_order_new", "pss_s_order_update", "pss_s_order_out"},
         {"pss_s_order_out"},
         kCmdStockOut,
         "/api/outPSSSOrder",
         "out_time"},
        {"CRZPSSPurchaseOrderDlg",
         "purchase",
         "6201",
         {"pss_p_order_new", "pss_p_order_update", "pss_p_order_in"},
         {"pss_p_order_new", "pss_p_order_update"},
         kCmdSave,
         "/api/updatePSSPOrder",
         nullptr},
        {"CRZPSSSalesOrderDlg",
         "sales",
         "8201",
         {"pss_s_order_new", "pss_s_order_update", "pss_s_order_out"},
         {"pss_s_order_new", "pss_s_order_update"},
         kCmdSave,
         "/api/updatePSSSOrder",
         nullptr},
    };
    for (const EditorRightCase& c : cases) {
        // Without the rights first, so that the order is still in the state the command takes.
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.className) + " " + c.path + (held ? " held" : " withheld"));
            pss.rights.children.clear();
            for (const char* right : c.rights) {
                bool needed = false;
                for (const char* withheld : c.withheld)
                    needed = needed || std::string(right) == withheld;
                if (held || !needed)
                    pss.Grant(right);
            }
            auto editor = OpenStored(c);
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->FindItemById(c.command) != nullptr, held);
            const size_t before = fake.CallsTo(c.path).size();
            bool asked = false;
            if (c.timeField != nullptr) {
                platform::test::PushModalAction([&asked](HWND box) {
                    asked = true;
                    auto* prompt = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
                    prompt->m_result = "2026-12-22 16:30:00";
                    prompt->EndDialog(IDOK);
                });
                editor->OnCommandId(0, c.command);
            } else {
                editor->OnCommandId(0, kCmdModify);
                editor->SetItemValue(editor->m_tableName, "remark", "加急");
                if (CControlItem* remark = editor->FindItemIn(editor->m_tableName, "remark"))
                    remark->SetModified(TRUE);
                editor->OnCommandId(0, c.command);
            }
            if (held) {
                EXPECT_TRUE(AwaitPost(c.path, before + 1));
                EXPECT_EQ(asked, c.timeField != nullptr);
            } else {
                EXPECT_TRUE(WaitUntilDone());
                EXPECT_EQ(fake.CallsTo(c.path).size(), before);
                EXPECT_FALSE(asked);
                // 修改 without its right leaves the stored order read-only.
                EXPECT_FALSE(editor->m_editModify);
            }
            platform::test::ClearModalScript();
            editor->DestroyWindow();
        }
    }
}
