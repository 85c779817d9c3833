#pragma once
// The transport statement editors against the fake service: the write-off fixture's client,
// bus and session, the editor opened as its list opens it, and a picker that hands back the
// documents a test chooses.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"
#include "tests/support/StoreStatements.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>

class CTransportDocumentPicker : public CSelectOrderDlg
{
  public:
    CTransportDocumentPicker() : CSelectOrderDlg(CRZFinanceStatementDlg::kTemplate, nullptr) {}
    BOOL OnInitDialog() override { return CMyDialog::OnInitDialog(); }
};

template <class Editor> class TransportStatementTest : public StatementWriteOffTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_transport_order_statement_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        for (const char* id : {"12", "9"})
            session->departmentList->AddObject("item")->AddChild("id", id);
        RegisterFinanceCreators();
    }
    void TearDown() override
    {
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
        for (const char* name :
             {"CRZTMSSelectOrderForAddDlg", "CRZTMSTransportOrderDlg", "CRZTMSTransferOrderDlg"})
            RegisterDialogCreator(name, {});
        StatementWriteOffTest::TearDown();
    }
    // A new statement (null), or a saved one as its list opens it, with its lines loaded.
    Editor& OpenEditor(const char* id, const char* outType = nullptr)
    {
        editor = std::make_unique<Editor>();
        editor->SetDialogSize(1200, 700);
        if (id == nullptr) {
            editor->m_editNew = 1;
        } else {
            editor->SetRecordId(id);
        }
        editor->m_record.SetValue("department_id", "12");
        if (outType != nullptr)
            editor->m_record.SetValue("out_type", outType);
        EXPECT_TRUE(editor->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        if (id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return editor->AreLinesComplete() && !editor->m_record.GetValue("number").IsEmpty(); },
                15000));
        }
        Settle();
        return *editor;
    }
    size_t Lines() const
    {
        const CRZTableContainer* lines = editor->FindTableContainer(editor->m_itemTable);
        return lines ? lines->Records().size() : 0;
    }
    CRZTable* Line(size_t index) const
    {
        const auto& records = editor->FindTableContainer(editor->m_itemTable)->Records();
        return *std::next(records.begin(), static_cast<std::ptrdiff_t>(index));
    }
    std::string Header(const char* name) const
    {
        return editor->GetItemValue(editor->m_tableName, name).str();
    }
    CMyListCtrl* Grid() const
    {
        return dynamic_cast<CMyListCtrl*>(editor->FindItem(editor->m_itemTable)->window);
    }
    // Presses a command and waits for its save to come back; the warning it raises is read and
    // dismissed.
    std::string PressAndWait(int command)
    {
        // Every warning the command raises, the last kept.
        std::string warning;
        for (int i = 0; i < 3; ++i)
            platform::test::PushModalAction([&](HWND box) {
                if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warning = shown->m_text.str();
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
        editor->SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 20000));
        Settle();
        platform::test::ClearModalScript();
        return warning;
    }
    // The picker hands back these documents (fields as given) and records what it was told.
    void PickDocuments(std::vector<std::map<std::string, std::string>> documents)
    {
        RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", [this](const DialogOpenArgs& args) {
            pickerArgs = args;
            auto picker = std::make_unique<CTransportDocumentPicker>();
            ApplyDialogOpenArgs(*picker, args);
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
        platform::test::PushModalAction([this, documents](HWND box) {
            auto* picker = static_cast<CTransportDocumentPicker*>(CWnd::FromHandle(box));
            for (const auto& [key, unused] : existingProbe)
                existingProbe[key] = picker->IsExistingKey(key.c_str()) != FALSE;
            for (const auto& fields : documents) {
                auto* document = new CRZTable;
                for (const auto& [name, value] : fields)
                    document->SetValue(name.c_str(), value.c_str());
                picker->m_selectedRecords.AddTable(document);
            }
            picker->EndDialog(IDOK);
        });
    }
    StoreStatements Book() { return fake.Statements(); }

    std::unique_ptr<Editor> editor;
    DialogOpenArgs pickerArgs;
    // Keys asked of the picker's index of lines already on the statement.
    std::map<std::string, bool> existingProbe;
};
