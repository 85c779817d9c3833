#pragma once
// The waybill editor for the tests: the program's item windows and registry, a login session with
// the options a test chooses, the real API client against the fake service, a local store, and
// helpers that open the editor, type into it and read what it shows and sends.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/text/StrUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

// The session the editor reads through the dialog environment.
class WaybillEditorEnvironment : public StatementEnvironment
{
  public:
    int GetAcceptDateDelta() const override
    {
        return theSession != nullptr ? theSession->acceptDateDelta : 0;
    }
    CString GetCurrentDepartmentId() const override { return departmentId; }
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "web" ? webHost : StatementEnvironment::GetHostUrl(hostType);
    }
    CString webHost;
    // The session's constants, as the core reads them.
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        return theSession != nullptr ? theSession->GetConstantDescr(type, code) : CString();
    }
};

// The editor with its prints recorded instead of sent to a printer.
class CTestWaybillEditor : public CRZTMSShippingOrderDlg
{
  public:
    struct Print {
        std::string type;
        std::string templateId;
        int copies;
        int position;
        bool ownForm; // the editor's form itself is the layout
    };
    CTestWaybillEditor() : CRZTMSShippingOrderDlg(nullptr) {}
    int PrintLayout(const CString& printType, const CString& templateId, CControlItem* layout, int copies,
                    int /*onePagePerCopy*/, int /*overlay*/, int position) override
    {
        prints.push_back({printType.str(), templateId.str(), copies, position, layout == FindItem(kTable)});
        return 1;
    }
    void OnSaveFinished(int code, const char* tag, const char* api) override
    {
        CRZTMSShippingOrderDlg::OnSaveFinished(code, tag, api);
        saves.push_back(code);
    }
    std::vector<Print> prints;
    std::vector<int> saves;
};

class WaybillEditorTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        RegisterProgramResources();
        InstallDialogEnvironment(&env);
        env.client = &client;
        env.departmentId = "12";
        fake.ServeFixtures();
        session.userName = "demo";
        // The login keeps the service's texts as they came: UTF-8.
        session.employeeName = Utf8Text(u8"王芳").c_str();
        session.companyId = "1001";
        session.accountType = "company";
        session.departmentId = "12";
        session.departmentName = Utf8Text(u8"杭州分公司").c_str();
        session.departmentTitle = Utf8Text(u8"杭州分公司").c_str();
        session.unitOfWeight = "kg";
        session.unitOfVolume = "m3";
        for (const auto& [type, code, descr] :
             {std::tuple{"weight", "kg", u8"公斤"}, std::tuple{"weight", "t", u8"吨"},
              std::tuple{"volume", "m3", u8"立方"}, std::tuple{"delivery_type", "deliver", u8"送货"},
              std::tuple{"delivery_type", "self", u8"自提"},
              std::tuple{"settlement_type", "prepay", u8"现付"},
              std::tuple{"settlement_type", "collect", u8"到付"},
              std::tuple{"settlement_type", "receipt_pay", u8"回付"},
              std::tuple{"payment_type", "cash", u8"现金"}, std::tuple{"receipt_type", "receipt", u8"回单"},
              std::tuple{"price_type", "weight", u8"按重量"}, std::tuple{"price_type", "piece", u8"按件"},
              std::tuple{"shipping_order_state", "waiting", u8"待运"},
              std::tuple{"shipping_order_state", "arrived", u8"已到"}})
            AddConstant(type, code, descr);
        theSession = &session;
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        services = std::make_unique<CCoreItemServices>();
        for (const char* right : {"rz_s_order_new", "rz_s_order_update", "rz_transport_order_new",
                                  "rz_transfer_order_new", "rz_order_mg"})
            env.Grant(right);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
        platform::test::ProcessEvents();
        services.reset();
        theTableContainer.Clear();
        theSession = nullptr;
        ListPageTestBase::TearDown();
    }

    // A new waybill, as the list page's 开单 opens it.
    CTestWaybillEditor& OpenNew()
    {
        editor = std::make_unique<CTestWaybillEditor>();
        editor->m_editNew = 1;
        editor->SetDialogSize(1024, 748);
        EXPECT_TRUE(editor->Create(CRZTMSShippingOrderDlg::kTemplate, nullptr));
        platform::test::ProcessEvents();
        return *editor;
    }
    // The saved waybill of that id, shown once its record reply is in.
    CTestWaybillEditor& OpenSaved(const char* id)
    {
        editor = std::make_unique<CTestWaybillEditor>();
        editor->SetRecordId(id);
        editor->SetDialogSize(1024, 748);
        EXPECT_TRUE(editor->Create(CRZTMSShippingOrderDlg::kTemplate, nullptr));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->IsRecordLoaded() != 0; }, 10000)) << id;
        platform::test::ProcessEvents();
        return *editor;
    }

    void AddConstant(const char* type, const char* code, const char8_t* descr)
    {
        CAPPParamItem* group = session.constantsTree->GetChild(type);
        if (group == nullptr)
            group = session.constantsTree->AddArray(type);
        CAPPParamItem* constant = group->AddObject("item");
        constant->AddChild("code", code);
        constant->AddChild("descr", Utf8Text(descr));
    }
    CControlItem* Field(const char* name) const
    {
        return editor->FindItemIn(CRZTMSShippingOrderDlg::kTable, name);
    }
    // The field's value as stored (UTF-8 for text).
    std::string Value(const char* name) const
    {
        CControlItem* field = Field(name);
        return field != nullptr ? field->GetValue().str() : "<none>";
    }
    // Types a value (UTF-8, as fields hold it) into a field as the user would, with the
    // framework's change notice.
    void Type(const char* name, const CString& value)
    {
        CControlItem* field = Field(name);
        ASSERT_NE(field, nullptr) << name;
        field->SetValue(value);
        field->SetModified(TRUE);
        editor->OnItemModified(0, field->id);
    }
    bool Enabled(int id) const
    {
        CControlItem* button = editor->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    CMyListCtrl* Goods() const
    {
        CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Runs the command and answers the warning box it raises; the box's text, empty when none.
    std::string CommandWarning(int id)
    {
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = dialog->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        editor->OnCommandId(0, id);
        platform::test::ProcessEvents();
        platform::test::ClearModalScript();
        return warning;
    }
    // Saves, expecting a check to refuse it: the warning it showed.
    std::string SaveAndWaitForWarning() { return CommandWarning(1901); }
    // Runs a command that saves and waits for the reply to be handled; the warning shown.
    std::string CommandWarningAfterSave(int id)
    {
        const size_t before = editor->saves.size();
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = dialog->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        editor->OnCommandId(0, id);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->saves.size() > before; }, 20000));
        platform::test::ClearModalScript();
        return warning;
    }
    // Saves and waits for the reply to be handled.
    std::string SaveAndWait()
    {
        const size_t before = editor->saves.size();
        std::string warning;
        platform::test::PushModalAction([&](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = dialog->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        editor->OnCommandId(0, 1901);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->saves.size() > before; }, 20000));
        platform::test::ClearModalScript();
        return warning;
    }
    // Fills what every new waybill needs to pass the save checks.
    void FillRequired()
    {
        if (Field("origin_station") != nullptr) {
            Type("origin_station", Utf8Text(u8"杭州").c_str());
            Type("dest_station", Utf8Text(u8"宁波").c_str());
        }
        Type("delivery_type", "deliver");
        Type("settlement_type", "prepay");
        Type("consignor_name", Utf8Text(u8"杭州恒达纺织有限公司").c_str());
        Type("consignee_name", Utf8Text(u8"宁波海曙百货商行").c_str());
    }
    // The requests the service received on the path, as parsed trees.
    std::vector<std::unique_ptr<CAPPParamItem>> Sent(const char* path) const
    {
        std::vector<std::unique_ptr<CAPPParamItem>> trees;
        for (const FakeCall& call : fake.CallsTo(path)) {
            auto tree = std::make_unique<CAPPParamItem>();
            (void)ParseJsonText(tree.get(), call.json.c_str(), static_cast<int>(call.json.size()));
            trees.push_back(std::move(tree));
        }
        return trees;
    }

    static int Count(const std::string& sql)
    {
        int count = -1;
        (void)theLogisticsDB.ReadRows(CSqlText(sql),
                                      [&](CSqlStatement& row) { count = static_cast<int>(row.Int64(0)); });
        return count;
    }

    WaybillEditorEnvironment env;
    CSession session;
    std::unique_ptr<CCoreItemServices> services;
    std::unique_ptr<CTestWaybillEditor> editor;
};
