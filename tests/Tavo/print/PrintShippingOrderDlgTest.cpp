// The waybill print dialog: rows per kind from the used local templates, prints through the
// editor's hook with their questions and marks, the label settings, the zero-freight flag, the
// continuous print, and the print count the service is told only for a print that happened.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/PrintShippingOrderDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/text/Utf8Literal.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One print as the editor saw it. The zero-freight value is not an argument of the hook but the
// global flag's value at the moment of the call.
struct HookCall {
    std::string printType;
    std::string templateId;
    int copies;
    int start;
    int preview;
    int zeroFreight;
};

// The editor behind the dialog: records every print it is asked for.
class CEditorDlg : public CMyDialog
{
  public:
    CEditorDlg() : CMyDialog(kTestTemplate, nullptr) {}
    // Stands in for the editor's printing: it notes the call and returns result, where 1 means
    // printed and 0 means the print failed. The dialog sets its marks and its counts by that
    // answer.
    int PrintWithTemplateId(const CString& printType, const CString& templateId, int copies,
                            int startPosition, int preview) override
    {
        calls.push_back(
            {printType.str(), templateId.str(), copies, startPosition, preview, theZeroFreightPrint});
        return result;
    }
    std::vector<HookCall> calls;
    int result = 1;
};

// Tests save templates, open the dialog with the recording editor as its owner and press buttons
// by their ids. What happened is read from the editor's calls, the dialog's marks and the
// environment's posts.
class PrintShippingOrderDlgTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
    };

    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        RegisterPrintCreators();
        // The buttons' and markers' pictures, as the program registers them at start.
        RegisterProgramResources();
    }
    void TearDown() override
    {
        // The dialog refers to the editor and the store, so it is gone before either of them.
        if (dialog && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        // Drops answers no box has asked for; they may hold references to locals of the finished
        // test.
        platform::test::ClearModalScript();
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }

    // Templates are used ones by default; "0" saves one the dialog must leave out.
    static void Template(int id, const char* type, const char* name, const char* used = "1")
    {
        CAPPParamItem item;
        item.AddChild("id", std::to_string(id));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", type);
        item.AddChild("name", name);
        item.AddChild("version", "1");
        item.AddChild("is_used", used);
        item.AddChild("content", "<item><type>table</type></item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }

    // Opens the dialog through the seam as the editor does.
    CPrintShippingOrderDlg& Open(bool tOrder = false, const char* waybillId = "61001")
    {
        DialogOpenArgs args;
        // The owner is where the dialog sends its prints.
        args.owner = &editor;
        args.width = 580;
        args.height = 600;
        // Mode 1 stands for the T-order editor, which passes no waybill id, so waybillId has no
        // effect then.
        args.mode = tOrder ? 1 : 0;
        // Given with decimals on purpose: the label rows are to show "12".
        args.SetField("piece", "12.000");
        if (!tOrder)
            args.SetField("id", waybillId);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CPrintShippingOrderDlg", args);
        dialog.reset(dynamic_cast<CPrintShippingOrderDlg*>(made.release()));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        return *dialog;
    }

    // The rows share button names, so a search by name alone would not tell them apart. The
    // buttons come in the order of the dialog's items, which makes index 0 the first row; the type
    // check leaves out other items of that name.
    std::vector<CControlItem*> Buttons(const char* name) const
    {
        std::vector<CControlItem*> found;
        for (CControlItem* item : dialog->GetItems())
            if (item->name == name && item->type == "button")
                found.push_back(item);
        return found;
    }

    // Sends the button's command straight to the dialog, so no mouse input or visible window is
    // needed.
    void Press(CControlItem* button) { dialog->OnCommandId(0, button->id); }

    Environment env;
    TempDir temp;
    CEditorDlg editor;
    std::unique_ptr<CPrintShippingOrderDlg> dialog;
};

} // namespace

TEST_F(PrintShippingOrderDlgTest, ListsUpToThreeUsedTemplatesPerKindInStoredOrder)
{
    // Both waybill types share one group of rows. Of the five saved, 13 is not used and 15 would
    // be the fourth, which leaves 11, 12 and 14.
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    Template(12, "t_order", Utf8(u8"T单"));
    Template(13, "s_order_temp", Utf8(u8"停用的"), "0");
    Template(14, "s_order_temp", Utf8(u8"第三"));
    Template(15, "s_order_temp", Utf8(u8"第四"));
    Template(21, "s_order_envelope", Utf8(u8"信封"));
    Template(31, "s_order_label", Utf8(u8"标签一"));
    Template(32, "t_order_label", Utf8(u8"标签二"));
    Open();
    const auto waybills = Buttons("s_order");
    ASSERT_EQ(waybills.size(), 3u);
    EXPECT_EQ(waybills[0]->value, "11");
    EXPECT_EQ(waybills[1]->value, "12");
    EXPECT_EQ(waybills[2]->value, "14");
    // Each of the three waybill rows has its own zero-freight and preview button.
    EXPECT_EQ(Buttons("s_zero_order").size(), 3u);
    EXPECT_EQ(Buttons("s_order_preview").size(), 3u);
    EXPECT_EQ(Buttons("envelope").size(), 1u);
    // The two label types share a group as well. No receipt template was saved, so that kind has
    // no row.
    EXPECT_EQ(Buttons("label").size(), 2u);
    EXPECT_EQ(Buttons("receipt").size(), 0u);
    // Label rows: start 1, the columns default, the pieces without their zeros.
    EXPECT_EQ(dialog->FindItem("label_pos_0")->value, "1");
    EXPECT_EQ(dialog->FindItem("label_columns_1")->value, "1");
    EXPECT_EQ(dialog->FindItem("label_piece_0")->value, "12");
    EXPECT_EQ(dialog->FindItem("label_num_0")->value, "");

    // The picture: every row's plate reads 未打 until printed.
    dialog->ShowWindow(SW_SHOW);
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    // Saves the picture for a look by eye when the variable names a folder; the checks do not
    // depend on it.
    if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
        shot.SavePng((std::string(shots) + "/waybill-print-dialog.png").c_str());
    EXPECT_EQ(shot.width, 580);
    // The marker (bitmap 276) at the row's left: the grey stamp 未打, nothing of the green 已打.
    const CRect first = waybills[0]->name_rc;
    // The item's rectangle does not count the caption, but the picture does, so its height is
    // added.
    const int middle = first.CenterPoint().y + dialog->m_captionHeight;
    int grey = 0;
    int green = 0;
    for (int y = middle - 20; y < middle + 20; ++y) {
        for (int x = 10; x < 82; ++x) {
            const COLORREF pixel = shot.Pixel(x, y);
            const int r = GetRValue(pixel);
            const int g = GetGValue(pixel);
            const int b = GetBValue(pixel);
            // Grey is a middle brightness with channels less than 8 apart, which leaves out white,
            // black and coloured pixels. Green must exceed red by more than 40 and blue by more
            // than 20.
            grey += r > 100 && r < 200 && std::abs(r - g) < 8 && std::abs(g - b) < 8 ? 1 : 0;
            green += g > r + 40 && g > b + 20 ? 1 : 0;
        }
    }
    // More than 40 of the 72 by 40 pixels searched: enough for a stamp, without tying the test to
    // its exact drawing.
    EXPECT_GT(grey, 40);
    EXPECT_EQ(green, 0);
}

TEST_F(PrintShippingOrderDlgTest, ASecondWaybillPrintAsksAndTheServiceCountsOnlyPrintsThatHappened)
{
    // The counts go over the real client to the service, which keeps them.
    FakeService fake;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    DialogMapTargets targets;
    StartClientOnFake(client, fake, targets);
    // From here on the environment's posts go through the real client, which is a local of this
    // test.
    env.client = &client;
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    Open();
    CControlItem* print = Buttons("s_order").front();
    // The row has no mark yet, so no question comes up and none is scripted.
    Press(print);
    ASSERT_EQ(editor.calls.size(), 1u);
    EXPECT_EQ(editor.calls[0].printType, "s_order_temp");
    EXPECT_EQ(editor.calls[0].templateId, "11");
    EXPECT_EQ(editor.calls[0].copies, 1);
    EXPECT_EQ(dialog->GetPrintedMark(print->id), 1);
    EXPECT_EQ(env.lastPostApi, "/api/setRZSOrderPrintCount");
    EXPECT_NE(env.lastPostParams.find("\"id\":\"61001\""), std::string::npos) << env.lastPostParams;
    // The number of posts after the one good print; it must not grow during the rest of the test.
    const int posts = env.posts;

    // Asked again; declined, nothing prints.
    std::string asked;
    platform::test::PushModalAction([&](HWND box) {
        auto* query = static_cast<CQueryDlg*>(CWnd::FromHandle(box));
        asked = query->m_text.str();
        query->EndDialog(IDCANCEL);
    });
    Press(print);
    EXPECT_EQ(asked, "    运单已经打印过，是否继续打印?");
    EXPECT_EQ(editor.calls.size(), 1u);

    // Confirmed, and the printer fails this time: the mark drops and nothing is counted.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    // Set before the press, because the hook answers within it.
    editor.result = 0;
    Press(print);
    EXPECT_EQ(editor.calls.size(), 2u);
    // The mark follows the last attempt, not whether the waybill was ever printed, so a failed
    // reprint clears it.
    EXPECT_EQ(dialog->GetPrintedMark(print->id), 0);
    EXPECT_EQ(env.posts, posts);

    // The preview never asks and never counts.
    editor.result = 1;
    Press(Buttons("s_order_preview").front());
    ASSERT_EQ(editor.calls.size(), 3u);
    EXPECT_EQ(editor.calls[2].preview, 1);
    EXPECT_EQ(env.posts, posts);

    // The service counted the one print that happened, once.
    (void)platform::test::PumpUntil([&] { return !fake.PrintCounts().empty(); }, 20000);
    // Waits for the remaining work too, so that a second, wrong count would have arrived before
    // the comparison.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.PrintCounts(), (std::map<std::string, int>{{"/api/setRZSOrderPrintCount|61001", 1}}));
    client.Stop();
    // The environment outlives the local client, and TearDown still destroys the dialog; clearing
    // the pointer keeps it from being used after the client is gone.
    env.client = nullptr;
}

TEST_F(PrintShippingOrderDlgTest, ZeroFreightIsOnlyWhileItsPrintRuns)
{
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    Open();
    // A failing print, so the test also shows that the flag is put back when nothing was printed.
    editor.result = 0;
    Press(Buttons("s_zero_order").front());
    ASSERT_EQ(editor.calls.size(), 1u);
    // The flag is 1 while the hook runs and 0 again once the press returns.
    EXPECT_EQ(editor.calls[0].zeroFreight, 1);
    EXPECT_EQ(theZeroFreightPrint, 0);
    Press(Buttons("s_order").front());
    EXPECT_EQ(editor.calls[1].zeroFreight, 0);
}

TEST_F(PrintShippingOrderDlgTest, AnUnsavedWaybillIsNeverCounted)
{
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    // An empty id: the print itself runs as usual, but there is no waybill to count it for.
    Open(false, "");
    Press(Buttons("s_order").front());
    EXPECT_EQ(editor.calls.size(), 1u);
    EXPECT_EQ(env.posts, 0);
}

TEST_F(PrintShippingOrderDlgTest, TheTOrderEditorPrintsItsOwnTypes)
{
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    Template(31, "s_order_label", Utf8(u8"标签"));
    Open(true);
    Press(Buttons("s_order").front());
    ASSERT_EQ(editor.calls.size(), 1u);
    // The template was saved as s_order_temp, yet the print goes out as t_order: the dialog's mode
    // decides the type here.
    EXPECT_EQ(editor.calls[0].printType, "t_order");
    EXPECT_EQ(env.posts, 0); // no waybill id from the T-order editor
}

TEST_F(PrintShippingOrderDlgTest, LabelsTakeTheirRowAndKeepTheSettingsTheEngineReads)
{
    Template(31, "s_order_label", Utf8(u8"标签"));
    Open();
    CControlItem* label = Buttons("label").front();
    dialog->SetItemValue(CString(), "label_num_0", "3");
    // Positions start at 1, so 0 is refused with the warning and the editor is not called.
    dialog->SetItemValue(CString(), "label_pos_0", "0");
    dialog->SetItemValue(CString(), "label_columns_0", "2");
    std::string warned;
    platform::test::PushModalAction([&](HWND box) {
        auto* warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
        warned = warning->m_text.str();
        warning->EndDialog(IDOK);
    });
    Press(label);
    EXPECT_EQ(warned, "    您输入的标签打印位置、数量或标签列数有误，请重新输入！");
    EXPECT_TRUE(editor.calls.empty());
    // Stored all the same.
    EXPECT_EQ(GetConfigValue("label_columns"), "2");
    // The columns are kept twice, once for all labels and once under the template's name.
    EXPECT_EQ(GetConfigValue(Utf8(u8"label_columns_标签")), "2");
    EXPECT_EQ(GetConfigValue("label_piece"), "12");

    // Only the position changes; the 3 copies and 2 columns typed before still stand, and now the
    // print goes through without a warning.
    dialog->SetItemValue(CString(), "label_pos_0", "4");
    Press(label);
    ASSERT_EQ(editor.calls.size(), 1u);
    EXPECT_EQ(editor.calls[0].printType, "s_order_label");
    EXPECT_EQ(editor.calls[0].copies, 3);
    EXPECT_EQ(editor.calls[0].start, 4);
}

TEST_F(PrintShippingOrderDlgTest, ContinuousPrintWithoutLabelsPrintsWaybillAndEnvelope)
{
    Template(11, "s_order_temp", Utf8(u8"标准托运单"));
    Template(21, "s_order_envelope", Utf8(u8"信封"));
    Open();
    // One command prints the kinds in turn, the waybill before the envelope. No label template was
    // saved, so no label print or label warning comes in.
    dialog->OnCommandId(0, 1666);
    ASSERT_EQ(editor.calls.size(), 2u);
    EXPECT_EQ(editor.calls[0].printType, "s_order_temp");
    EXPECT_EQ(editor.calls[1].printType, "s_order_envelope");
    // The continuous print carries a mark of its own, kept under its command id.
    EXPECT_EQ(dialog->GetPrintedMark(1666), 1);
}
