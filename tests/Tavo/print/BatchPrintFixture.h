#pragma once
// The batch print window against the fake service: the real API client, the program's item
// windows and store, a stored waybill template, the PDF printer bound to the waybill kinds, and
// a waybill editor standing in for the waybill folder's that loads its waybill from the service
// by id as that one does. Timers run on the test's clock.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/print/BatchPrintJob.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/RZBatchPrintDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "platform/system/Files.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A waybill editor as the batch window meets it: created unseen, it asks the service for its
// waybill by id and reports the waybill loaded once a row of it has arrived.
class CSampleWaybillEditor : public CRZBaseDlg, public CBatchPrintDocument
{
  public:
    explicit CSampleWaybillEditor(CWnd* parent) : CRZBaseDlg(kEmptyTemplate, parent)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        ++opened;
        ++alive;
        mostAlive = std::max(mostAlive, alive);
    }
    ~CSampleWaybillEditor() override { --alive; }

    BOOL OnInitDialog() override
    {
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        int y = 0;
        for (const char* field : {"id", "number", "consignor_name", "consignee_name", "origin_station",
                                  "dest_station", "total_fee", "piece"}) {
            auto* item = new CControlItem;
            item->name = field;
            item->type = "edit";
            item->value_rc.SetRect(0, y, 200, y + 22);
            y += 24;
            form->AddChild(item);
        }
        AddItem(form);
        const CString id = m_record.GetValue("id");
        CRZBaseDlg::OnInitDialog();
        SetRecordId(id.GetString());
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("rz_query_type", "fee|track|goods");
        SendQuery("/api/queryRZSOrder", m_tableName, &params, 0, 1, kFlagQuiet);
        return TRUE;
    }
    void OnQueryFinished(int code, const char* tag) override
    {
        CRZBaseDlg::OnQueryFinished(code, tag);
        answered = true;
        if (code == 0 && m_tableName == tag && !m_record.GetValue("number").IsEmpty())
            loaded = true;
    }
    bool IsDocumentLoaded() const override { return loaded; }

    bool loaded = false;
    bool answered = false;
    static inline int opened = 0;
    static inline int alive = 0;
    static inline int mostAlive = 0;
};

// The program's item windows, with the row states the service hands out at login.
class CBatchPrintTestWindows : public CItemWindowsContext
{
  public:
    CBatchPrintTestWindows()
    {
        const char* texts[] = {"待打印", "打印中", "已打印", "打印失败"};
        for (int code = 1; code <= 4; ++code) {
            CAPPParamItem* row = states.AddObject("item");
            row->AddChild("code", std::to_string(code));
            row->AddChild("descr", platform::GbkToUtf8String(texts[code - 1]));
        }
    }
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        return std::string(type) == "ps" ? &states : nullptr;
    }
    CAPPParamItem states;
};

class BatchPrintTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
        bool IsRowColoringOff() const override { return coloringOff; }
        bool coloringOff = false;
    };

    static constexpr int kTemplateId = 3101;
    static constexpr int kLabelTemplateId = 3102;

    void SetUp() override
    {
        itemWindows.Install(&windows);
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        out = store.File("out");
        ASSERT_TRUE(::CreateDirectory(out.c_str(), nullptr));
        ASSERT_TRUE(SetConfigValue("e_order_path", out.c_str()));
        InstallDialogEnvironment(&env);
        StartClientOnFake(client, fake, targets);
        env.client = &client;
        RegisterPrintCreators();
        RegisterDialogCreator("CRZTMSShippingOrderDlg",
                              [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  auto editor = std::make_unique<CSampleWaybillEditor>(args.owner);
                                  ApplyDialogOpenArgs(*editor, args);
                                  return editor;
                              });
        CSampleWaybillEditor::opened = 0;
        CSampleWaybillEditor::alive = 0;
        CSampleWaybillEditor::mostAlive = 0;
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kPdfPrinterName, kImagePrinterName};
            return true;
        });
        SaveWaybillTemplate(kTemplateId, "s_order_temp");
        SaveWaybillTemplate(kLabelTemplateId, "s_order_label");
        for (const char* kind : {"s_order_temp", "s_order_label", "s_order_envelope", "s_order_receipt"})
            ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", kind, "0", kPdfPrinterName), 0);
        platform::test::UseManualClock(true);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        platform::test::ProcessEvents();
        platform::test::UseManualClock(false);
        RegisterDialogCreator("CRZTMSShippingOrderDlg", nullptr);
        platform::test::SetPrinterSource(nullptr);
        client.Stop();
        DialogTestBase::TearDown();
    }

    // A waybill layout of 210 x 140 mm with the fields a waybill prints.
    static void SaveWaybillTemplate(int id, const char* type)
    {
        auto element = [](const char* name, const char* caption, int left, int top) {
            const std::string l = std::to_string(left), t = std::to_string(top);
            const std::string r = std::to_string(left + 900), b = std::to_string(top + 80);
            return std::string("<item><type>edit</type><name>") + name + "</name><displayname>" + caption +
                   "</displayname><name_rc><left>" + l + "</left><top>" + t + "</top><right>" +
                   std::to_string(left + 250) + "</right><bottom>" + b +
                   "</bottom></name_rc><value_rc><left>" + std::to_string(left + 250) + "</left><top>" + t +
                   "</top><right>" + r + "</right><bottom>" + b + "</bottom></value_rc></item>";
        };
        CAPPParamItem item;
        item.AddChild("id", std::to_string(id));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", type);
        item.AddChild("name", platform::GbkToUtf8String("标准运单"));
        item.AddChild("version", "1");
        item.AddChild("is_used", "1");
        item.AddChild("content",
                      "<item><type>table</type><name>s_order</name><value_rc><left>0</left><top>0</top>"
                      "<right>2100</right><bottom>1400</bottom></value_rc>" +
                          element("number", "运单号", 100, 100) +
                          element("consignor_name", "发货人", 100, 250) +
                          element("consignee_name", "收货人", 100, 400) +
                          element("origin_station", "起运站", 1100, 100) +
                          element("dest_station", "到达站", 1100, 250) +
                          element("total_fee", "合计运费", 1100, 400) + "</item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }

    // The window as the waybill page opens it, shown.
    CRZBatchPrintDlg& Open()
    {
        DialogOpenArgs args;
        args.width = 720;
        args.height = 600;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZBatchPrintDlg", args);
        dialog.reset(dynamic_cast<CRZBatchPrintDlg*>(made.release()));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Create(CRZBatchPrintDlg::kTemplate, nullptr));
        dialog->ShowWindow(SW_SHOW);
        return *dialog;
    }

    // Documents of the sample waybills from the id on, as the waybill page hands them over.
    static std::vector<std::unique_ptr<CRZTable>>
    Waybills(long firstId, int count, const char* printType = "s_order_temp", int templateId = kTemplateId)
    {
        std::vector<std::unique_ptr<CRZTable>> documents;
        for (int i = 0; i < count; ++i) {
            auto document = std::make_unique<CRZTable>();
            const std::string id = std::to_string(firstId + i);
            document->SetValue("id", id.c_str());
            document->SetValue("number", ("HZ2612" + id).c_str());
            document->SetValue("name", platform::GbkToUtf8String("托运单").c_str());
            document->SetValue("print_type", printType);
            document->SetValue("temp_id", std::to_string(templateId).c_str());
            document->SetValue("bill_type", "normal");
            document->SetValue("order_type", "shipping");
            documents.push_back(std::move(document));
        }
        return documents;
    }

    // Moves the test clock on by the step and lets what it started finish: a waybill on its way
    // from the service arrives before the clock moves again.
    void Tick(DWORD milliseconds = 1000)
    {
        platform::test::AdvanceClock(milliseconds);
        platform::test::ProcessEvents();
        (void)platform::test::PumpUntil(
            [&] {
                auto* editor = dialog ? dynamic_cast<CSampleWaybillEditor*>(dialog->GetEditor()) : nullptr;
                return editor == nullptr || editor->answered;
            },
            5000);
        platform::test::ProcessEvents();
    }
    // Ticks until no row waits or prints, at most the given number of ticks; the ticks used.
    int RunQueue(int maxTicks)
    {
        int ticks = 0;
        while (ticks < maxTicks && (RowsInState("1") > 0 || RowsInState("2") > 0)) {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    [[nodiscard]] int RowsInState(const char* state) const
    {
        const CMyListCtrl* grid = dialog ? dialog->GetMainListControl() : nullptr;
        int rows = 0;
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const CRZTable* row = grid->GetItemData(grid->GetRowId(pos));
            if (row != nullptr && row->GetValue("ps") == state)
                ++rows;
        }
        return rows;
    }
    // The queue rows as "id:state:reason" (reason in GBK), in their order.
    [[nodiscard]] std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        const CMyListCtrl* grid = dialog ? dialog->GetMainListControl() : nullptr;
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const CRZTable* row = grid->GetItemData(grid->GetRowId(pos));
            if (row != nullptr)
                rows.push_back(row->GetValue("id").str() + ":" + row->GetValue("ps").str() + ":" +
                               platform::Utf8ToGbkString(row->GetValue("err_msg").str()));
        }
        return rows;
    }
    [[nodiscard]] int CountFor(const std::string& key) const
    {
        const auto counts = fake.PrintCounts();
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
    // Lets the print counts on their way reach the service.
    void WaitForCounts(size_t expected)
    {
        (void)platform::test::PumpUntil([&] { return fake.PrintCounts().size() >= expected; }, 10000);
        EXPECT_TRUE(WaitUntilDone());
    }

    CBatchPrintTestWindows windows;
    ItemWindowsScope itemWindows;
    ProgramStoreScope store;
    Environment env;
    FakeService fake;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    DialogMapTargets targets;
    std::unique_ptr<CRZBatchPrintDlg> dialog;
    std::string out;
};
