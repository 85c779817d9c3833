// The page 打印设置 over a fake printer list and the fake service: groups by right (and offline),
// the printer setting's pre-selection and the offsets of a picked printer, saving into the three
// local stores as one unit and to the service, refused offsets, a failing store write rolled
// back, the template list of "multi_temp", and the form printer using what was saved.
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/AppReplyTargets.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/print/PrinterNames.h"
#include "Tavo/print/RZSetupPrinterPage.h"
#include "Tavo/print/RZSetupPrinterSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/SqlText.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/lists/ScrolledFormPlace.h"
#include "tests/Tavo/print/DesignerFixture.h"
#include "tests/support/FakeService.h"

#include <string>
#include <vector>

using namespace platform::test;

namespace
{

constexpr const char* kNetworkPrinter = "\\\\print-srv\\P1";

std::string Utf8Of(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// A dialog whose page routine records the offsets the form printer hands it.
class COffsetsDlg : public CMyDialog
{
  public:
    COffsetsDlg() : CMyDialog(kChildPageTemplateId, nullptr) {}
    int PrintTemplatePage(CDC*, const CString&, int, int x, int y, CControlItem*, int, int, int,
                          CControlItem*, CControlItem*, int, int) override
    {
        offsets.emplace_back(x, y);
        return 0;
    }
    std::vector<std::pair<int, int>> offsets;
};

} // namespace

class PrinterSetupTest : public DesignerFixture
{
  protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        ASSERT_TRUE(store.Open());
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
        session->companyId = "1001";
        session->departmentId = "7";
        session->workingDepartmentId = "7";
        SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Office Laser", "Label 80", kNetworkPrinter};
            return true;
        });
        {
            // As the enumeration leaves it, once or twice over.
            CLockGuard hold(thePrinterNamesLock);
            thePrinterNames = {"Office Laser", "Label 80", kNetworkPrinter, "Office Laser"};
        }
        RecordPrintJobs(true, 254);
        ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
    }
    void TearDown() override
    {
        if (page && page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        page.reset();
        if (clientStarted)
            client.Stop();
        theApiClient = nullptr;
        RecordPrintJobs(false);
        SetPrinterSource(nullptr);
        DesignerFixture::TearDown();
    }

    void StartClient()
    {
        fake.ServeFixtures();
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        clientStarted = true;
        theApiClient = &client;
    }

    CRZSetupPrinterSubDlg& Open()
    {
        page = std::make_unique<CRZSetupPrinterPage>(&host);
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->SetWindowPos(nullptr, 0, 0, 1180, 780, SWP_NOZORDER);
        page->RecalcLayout();
        page->ShowWindow(SW_SHOW);
        ProcessEvents();
        return *page->GetForm();
    }

    CControlItem* Group(const char* type) { return page->GetForm()->FindItemIn("RZ_SETUP_PRINTER", type); }
    CMyComboBox& Printers(const char* type)
    {
        return *static_cast<CMyComboBox*>(Group(type)->FindItemSz("printer_name")->window);
    }
    std::vector<std::string> GroupTypes()
    {
        std::vector<std::string> types;
        for (const CControlItem* group : page->GetForm()->FindItem("RZ_SETUP_PRINTER")->GetChildren())
            types.emplace_back(group->name.str());
        return types;
    }
    std::string Shown(const char* type, const char* field)
    {
        return Group(type)->FindItemSz(field)->GetValue().str();
    }
    void Type(const char* type, const char* field, const char* text)
    {
        Group(type)->FindItemSz(field)->window->SetWindowText(text);
    }
    void Pick(const char* type, const char* printer)
    {
        CMyComboBox& box = Printers(type);
        for (int i = 0; i < box.GetCount(); ++i) {
            if (std::string(box.GetItemText(i)) == printer)
                box.SetCurSel(i, TRUE);
        }
    }
    bool Editable(const char* type, const char* field)
    {
        return (Group(type)->FindItemSz(field)->window->GetStyle() & ES_READONLY) == 0;
    }
    void Command(int id) { page->GetForm()->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // The warning the next command shows, answered with OK.
    void ExpectWarning(CString& text)
    {
        PushModalAction([&text](HWND hwnd) {
            auto* box = static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(hwnd));
            text = box->m_text;
            box->EndDialog(IDOK);
        });
    }
    static std::string SetupOffsets(const char* type, const char* printer, const char* templateId)
    {
        CAPPParamItem setup;
        theLogisticsDB.GetSetupPrinter("7", type, templateId, printer, &setup);
        if (setup.children.empty() && setup.FindChild("horizontal") == nullptr)
            return "none";
        return GetParamValue(&setup, "horizontal") + "/" + GetParamValue(&setup, "vertical");
    }
    static std::string LocalPrinter(const char* type, const char* templateId)
    {
        CString printer;
        (void)theLogisticsDB.GetLocalPrinter("1001", "7", type, templateId, printer);
        return printer.str();
    }
    std::vector<std::string> SentBindings(const FakeCall& call)
    {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        std::vector<std::string> rows;
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::string row;
                for (const char* field :
                     {"printer_name", "type", "print_temp_id", "horizontal", "vertical", "department_id"})
                    row += item->GetChildValue(field) + "|";
                rows.push_back(row);
            }
        }
        return rows;
    }

    FakeService fake;
    CAppReplyTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    bool clientStarted = false;
    std::unique_ptr<CRZSetupPrinterPage> page;
};

// The groups a user sees follow the rights in the table's order; an offline login shows the
// eight waybill and T-order groups without them.
TEST_F(PrinterSetupTest, GroupsFollowTheRightsAndAnOfflineLogin)
{
    struct Case {
        std::initializer_list<const char*> rights;
        bool offline;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {{"setup_printer", "rz_s_order_mg", "wms_goods_mg"},
         false,
         {"wms_goods_label", "s_order_temp", "s_order_label", "s_order_envelope", "s_order_receipt"}},
        {{"setup_printer", "wms_order_out_mg", "rz_drayage_mg"},
         false,
         {"wms_out_order", "wms_delivery_order", "wms_pallet_label", "wms_shipping_order", "pickup_bill",
          "delivery_bill"}},
        {{},
         true,
         {"s_order_temp", "s_order_label", "s_order_envelope", "s_order_receipt", "t_order", "t_order_label",
          "t_order_envelope", "t_order_receipt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.front());
        Grant(c.rights);
        session->offlineMark = c.offline;
        Open();
        EXPECT_EQ(GroupTypes(), c.types);
        EXPECT_EQ(std::string(Group(c.types.front().c_str())->displayname.GetString()),
                  c.types.front() == "wms_goods_label" ? "商品标签"
                  : c.types.front() == "wms_out_order" ? "出库单"
                                                       : "托运单");
        page->DestroyWindow();
        page.reset();
    }
}

// Every group lists each printer once in the enumeration's order; the type's printer setting is
// pre-selected and brings its offsets; picking a printer loads its own, "0" where none are kept.
TEST_F(PrinterSetupTest, TheSettingsPrinterIsPreselectedWithItsOffsets)
{
    Grant({"setup_printer", "rz_s_order_mg"});
    ASSERT_TRUE(SetConfigValue("s_order_label_printer", "Label 80"));
    ASSERT_EQ(theLogisticsDB.SaveSetupPrinter("1001", "7", "s_order_label", "0", "Label 80", "-1", "0.5"), 0);
    ASSERT_TRUE(SetConfigValue("s_order_temp_printer", kNetworkPrinter));
    ASSERT_EQ(theLogisticsDB.SaveSetupPrinter("1001", "7", "s_order_temp", "0", "P1", "0.3", "1.2"), 0);
    CRZSetupPrinterSubDlg& form = Open();
    EXPECT_EQ(form.GetPrinterList(), (std::vector<std::string>{"Office Laser", "Label 80", kNetworkPrinter}));
    CMyComboBox& labels = Printers("s_order_label");
    ASSERT_EQ(labels.GetCount(), 3);
    EXPECT_STREQ(labels.GetItemText(labels.GetCurSel()), "Label 80");
    EXPECT_EQ(Shown("s_order_label", "horizontal"), "0.5");
    EXPECT_EQ(Shown("s_order_label", "vertical"), "-1");
    // A network printer is found by its short name in the setup rows.
    EXPECT_STREQ(Printers("s_order_temp").GetItemText(Printers("s_order_temp").GetCurSel()), kNetworkPrinter);
    EXPECT_EQ(Shown("s_order_temp", "horizontal"), "1.2");
    EXPECT_EQ(Printers("s_order_envelope").GetCurSel(), -1);
    // Read-only until 修改.
    EXPECT_FALSE(Editable("s_order_label", "horizontal"));

    Pick("s_order_label", "Office Laser");
    EXPECT_EQ(Shown("s_order_label", "horizontal"), "0");
    EXPECT_EQ(Shown("s_order_label", "vertical"), "0");
    Pick("s_order_label", "Label 80");
    EXPECT_EQ(Shown("s_order_label", "horizontal"), "0.5");
}

// 保存 writes each picked binding to the setup rows (short name), the printer setting and the
// local printer row (full name) and sends the bindings with an empty template id; the form
// printer then prints on that printer with those offsets.
TEST_F(PrinterSetupTest, SaveStoresAndSendsTheBindingsAndTheFormPrinterUsesThem)
{
    Grant({"setup_printer", "rz_s_order_mg"});
    StartClient();
    Open();
    Command(1938);
    Pick("s_order_temp", kNetworkPrinter);
    Type("s_order_temp", "horizontal", "0.5");
    Type("s_order_temp", "vertical", "-1.25");
    Pick("s_order_label", "Label 80");
    Type("s_order_label", "horizontal", "");
    Type("s_order_label", "vertical", "2");
    const size_t before = fake.CallsTo("/api/updateSetupPrinter").size();
    Command(1901);
    ASSERT_TRUE(PumpUntil([&] { return fake.CallsTo("/api/updateSetupPrinter").size() > before; }, 30000));
    EXPECT_EQ(SentBindings(fake.CallsTo("/api/updateSetupPrinter").back()),
              (std::vector<std::string>{"P1|s_order_temp||0.5|-1.25|7|", "Label 80|s_order_label|||2|7|"}));
    EXPECT_EQ(SetupOffsets("s_order_temp", "P1", "0"), "0.5/-1.25");
    EXPECT_EQ(SetupOffsets("s_order_label", "Label 80", "0"), "/2");
    EXPECT_EQ(LocalPrinter("s_order_temp", "0"), kNetworkPrinter);
    EXPECT_EQ(GetConfigValue("s_order_temp_printer"), CString(kNetworkPrinter));
    EXPECT_EQ(LocalPrinter("s_order_label", "0"), "Label 80");
    EXPECT_TRUE(LocalPrinter("s_order_envelope", "0").empty());

    COffsetsDlg printing;
    CControlItem layout;
    layout.name = "RZ_SHIPPING_ORDER";
    layout.value_rc = CRect(0, 0, 1000, 600);
    EXPECT_EQ(printing.PrintForm("s_order_label", "0", &layout, 1, 1, 0, 0, 0, 0, &layout, nullptr, ""), 1);
    const std::vector<PrintedJob> jobs = RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].printer, "Label 80");
    ASSERT_EQ(printing.offsets.size(), 1U);
    EXPECT_EQ(printing.offsets[0], std::make_pair(0, 200)); // tenths of a millimetre
}

// An offset that is no decimal within 20 cm stops the save: nothing stored, nothing sent.
TEST_F(PrinterSetupTest, ARefusedOffsetStoresAndSendsNothing)
{
    Grant({"setup_printer", "rz_s_order_mg"});
    StartClient();
    Open();
    Command(1938);
    for (const char* offset : {"abc", "25", "1e1", "1,5"}) {
        SCOPED_TRACE(offset);
        Pick("s_order_temp", "Office Laser");
        Type("s_order_temp", "vertical", offset);
        CString warned;
        ExpectWarning(warned);
        Command(1901);
        EXPECT_EQ(warned, "打印偏移只能是-20到20之间的数字(cm)！");
        EXPECT_EQ(SetupOffsets("s_order_temp", "Office Laser", "0"), "none");
        EXPECT_TRUE(LocalPrinter("s_order_temp", "0").empty());
    }
    ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/updateSetupPrinter").empty());
}

// A store that refuses one write leaves every store as it was and sends nothing.
TEST_F(PrinterSetupTest, AFailingStoreWriteRollsBackEveryStore)
{
    Grant({"setup_printer", "rz_s_order_mg"});
    ASSERT_TRUE(SetConfigValue("s_order_temp_printer", "Office Laser"));
    StartClient();
    Open();
    Command(1938);
    Pick("s_order_temp", "Label 80");
    Type("s_order_temp", "horizontal", "1");
    ASSERT_TRUE(theLogisticsDB.Execute(CSqlText("drop table LOCAL_PRINTER")));
    CString warned;
    ExpectWarning(warned);
    Command(1901);
    EXPECT_EQ(warned, "保存失败!");
    EXPECT_EQ(SetupOffsets("s_order_temp", "Label 80", "0"), "none");
    EXPECT_EQ(GetConfigValue("s_order_temp_printer"), CString("Office Laser"));
    ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/updateSetupPrinter").empty());
}

// With no printer picked anywhere the request carries an empty list and nothing is stored;
// offline nothing is sent and the form is read-only again.
TEST_F(PrinterSetupTest, AnEmptyFormSendsNoBindingsAndOfflineSendsNothing)
{
    Grant({"setup_printer", "rz_s_order_mg"});
    StartClient();
    Open();
    Command(1938);
    Command(1901);
    ASSERT_TRUE(PumpUntil([&] { return !fake.CallsTo("/api/updateSetupPrinter").empty(); }, 30000));
    EXPECT_TRUE(SentBindings(fake.CallsTo("/api/updateSetupPrinter").back()).empty());
    EXPECT_TRUE(LocalPrinter("s_order_temp", "0").empty());
    page->DestroyWindow();
    page.reset();

    session->offlineMark = true;
    Open();
    Command(1938);
    EXPECT_TRUE(Editable("s_order_temp", "vertical"));
    Pick("s_order_temp", "Label 80");
    Command(1901);
    EXPECT_EQ(LocalPrinter("s_order_temp", "0"), "Label 80");
    EXPECT_FALSE(Editable("s_order_temp", "vertical"));
    ProcessEvents();
    EXPECT_EQ(fake.CallsTo("/api/updateSetupPrinter").size(), 1U);
}

// With several templates per type the page lists the department's print templates with their
// own bindings; a row's binding is saved under its template id, which the form printer then
// uses; 修改名称 renames the current template on the service.
TEST_F(PrinterSetupTest, TheTemplateListBindsEachTemplate)
{
    Grant({"setup_printer", "bill_design"});
    session->multiTemp = true;
    ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "7", "s_order_label", "602", "Label 80"), 0);
    ASSERT_EQ(theLogisticsDB.SaveSetupPrinter("1001", "7", "s_order_label", "602", "Label 80", "1", "0.2"),
              0);
    StartClient();
    CRZSetupPrinterSubDlg& form = Open();
    ASSERT_TRUE(form.IsTemplateList());
    ASSERT_TRUE(PumpUntil([&] { return form.GetMainListControl()->GetItemCount() > 0; }, 30000));
    const FakeCall query = fake.CallsTo("/api/queryBillTempVersion").back();
    EXPECT_NE(query.json.find("\"is_ui\":\"0\""), std::string::npos);
    CMyListCtrl& grid = *form.GetMainListControl();
    const CControlItem* list = form.FindItem(CRZSetupPrinterSubDlg::kTemplateList);
    EXPECT_EQ(list->FindItemSz("content"), nullptr);
    EXPECT_EQ(list->FindItemSz("update_time"), nullptr);
    ASSERT_NE(list->FindItemSz("printer_name"), nullptr);
    EXPECT_EQ(list->FindItemSz("printer_name")->type, "combo");
    EXPECT_EQ(list->FindItemSz("horizontal")->type, "edit");
    // The printer names come from the enumeration thread, which a loaded machine may run late.
    if (auto* box = dynamic_cast<CMyComboBox*>(list->FindItemSz("printer_name")->window)) {
        EXPECT_TRUE(PumpUntil([&] { return box->GetCount() == 3; }, 30000)) << box->GetCount();
    }
    CRZTable* label = nullptr;
    CRZTable* waybill = nullptr;
    for (int i = 0; i < grid.GetItemCount(); ++i) {
        CRZTable* row = grid.GetRowRecord(i);
        ASSERT_NE(row, nullptr);
        if (row->GetValue("id") == "602")
            label = row;
        if (row->GetValue("id") == "605")
            waybill = row;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(waybill, nullptr);
    EXPECT_EQ(label->GetValue("printer_name"), "Label 80");
    EXPECT_EQ(label->GetValue("horizontal"), "0.2");
    EXPECT_EQ(label->GetValue("vertical"), "1");
    EXPECT_TRUE(waybill->GetValue("printer_name").IsEmpty());
    if (const char* keep = std::getenv("TAVO_KEEP_TEMPLATES_PNG"))
        RenderWindow(page->GetSafeHwnd()).SavePng(keep);

    // The grid's cells edited: the waybill template goes to the network printer.
    waybill->SetValue("printer_name", kNetworkPrinter);
    waybill->SetValue("horizontal", "-0.5");
    waybill->SetValue("vertical", "0");
    const size_t before = fake.CallsTo("/api/updateSetupPrinter").size();
    Command(1901);
    ASSERT_TRUE(PumpUntil([&] { return fake.CallsTo("/api/updateSetupPrinter").size() > before; }, 30000));
    const std::vector<std::string> sent = SentBindings(fake.CallsTo("/api/updateSetupPrinter").back());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "P1|s_order_temp|605|-0.5|0|7|"), sent.end());
    EXPECT_EQ(LocalPrinter("s_order_temp", "605"), kNetworkPrinter);
    EXPECT_EQ(SetupOffsets("s_order_temp", "P1", "605"), "-0.5/0");

    COffsetsDlg printing;
    CControlItem layout;
    layout.name = "RZ_SHIPPING_ORDER";
    layout.value_rc = CRect(0, 0, 1000, 600);
    EXPECT_EQ(printing.PrintForm("s_order_temp", "605", &layout, 1, 1, 0, 0, 0, 0, &layout, nullptr, ""), 1);
    const std::vector<PrintedJob> jobs = RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].printer, kNetworkPrinter);
    ASSERT_EQ(printing.offsets.size(), 1U);
    EXPECT_EQ(printing.offsets[0], std::make_pair(-50, 0));

    // 修改名称 on the current row.
    grid.SetCurSel(grid.GetItemCount() - 1);
    const CString currentId =
        form.GetCurrentRecord(form.FindItem(CRZSetupPrinterSubDlg::kTemplateList))->GetValue("id");
    PushModalAction([](HWND hwnd) {
        auto* prompt = static_cast<CInputNameDlg*>(CWnd::FromHandlePermanent(hwnd));
        prompt->FindItem("input_value")->window->SetWindowText("新名称");
        prompt->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    Command(1938);
    ASSERT_TRUE(PumpUntil([&] { return !fake.CallsTo("/api/updateBillTempName").empty(); }, 30000));
    // The service records the call before it renames, so the new name may come a moment later.
    EXPECT_TRUE(
        PumpUntil([&] { return fake.TemplateField(currentId.str(), "name") == Utf8Of(u8"新名称"); }, 30000))
        << fake.TemplateField(currentId.str(), "name");
}

// The page as the user sees it: the framed groups with their printers and offsets.
TEST_F(PrinterSetupTest, PictureOfThePageShowsTheGroups)
{
    Grant({"setup_printer", "rz_s_order_mg", "rz_t_order_mg"});
    ASSERT_TRUE(SetConfigValue("s_order_label_printer", "Label 80"));
    ASSERT_EQ(theLogisticsDB.SaveSetupPrinter("1001", "7", "s_order_label", "0", "Label 80", "-1", "0.5"), 0);
    Open();
    const Snapshot shot = RenderWindow(page->GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_SETUP_PNG"))
        shot.SavePng(keep);
    CRect combo;
    Printers("s_order_label").GetWindowRect(&combo);
    page->ScreenToClient(&combo);
    EXPECT_GT(shot.CountDifferent(combo, RGB(255, 255, 255)), 30); // the printer's name
    CRect view;
    page->GetView().GetWindowRect(&view);
    page->ScreenToClient(&view);
    EXPECT_EQ(view.Width(), CRZSetupPrinterPage::kContentWidth);
    EXPECT_EQ(view.left, (1180 - CRZSetupPrinterPage::kContentWidth) / 2);
}

// The form's view stands centred, 900 px wide where the page has the room, and at the page's
// whole width where it has not; from the top margin down to the bottom one.
TEST_F(PrinterSetupTest, TheFormStandsCentredAndANarrowPageShowsItAtThePagesWidth)
{
    Grant({"setup_printer"});
    Open();
    const struct {
        int pageWidth;
        CRect view;
    } cases[] = {
        {1180, CRect(140, 10, 1040, 775)},
        {700, CRect(0, 10, 700, 775)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrolledViewAt(*page, c.pageWidth, 780), c.view) << c.pageWidth;
}
