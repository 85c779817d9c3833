// 账号管理 merging one reply item (an account near the end of the list, by its user name) into a
// list of 500 and of 5,000 accounts. The merge finds its row through the page's user-name index,
// so the two should cost about the same; compare the two times (goal: at most 1.5 times).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/admin/accounts/RZAccountMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <string>

namespace
{

constexpr UINT kMergeHostTemplate = 7131;

std::string AccountReply(int accounts)
{
    std::string json = R"({"code":"0","tag":"account_mg_table","cmd":"1","q_seq":"1","offset":"0","rows":")" +
                       std::to_string(accounts) + R"(","items":[)";
    for (int n = 0; n < accounts; ++n) {
        json += n ? ",{" : "{";
        json += R"("id":")" + std::to_string(10000 + n) + R"(","username":"user)" + std::to_string(n) +
                R"(","account_state":"enabled","account_type":"company","user_role_name":"clerk",)"
                R"("binding_employee":"0","scanner_name":"","department_name":"hz"})";
    }
    return json + "]}";
}

class MergePage
{
  public:
    explicit MergePage(int accounts)
    {
        platform::test::EnsureApplication();
        if (theTableContainer.FindUITable(CRZAccountMgSubDlg::kUITable) == nullptr)
            theTableContainer.LoadDefinitions();
        m_previous = InstallControlItemContext(&m_windows);
        DialogTemplate t;
        t.id = kMergeHostTemplate;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 1600;
        t.cy = 900;
        RegisterDialogTemplate(t);
        m_host.Create(kMergeHostTemplate);
        m_page = std::make_unique<CRZAccountMgSubDlg>(&m_host);
        m_page->m_autoQuery = 0;
        m_page->m_pageSize = accounts + 1; // one reply holds the whole list
        m_page->Create(CRZMainClientSubDlg::kTemplate, &m_host);
        m_page->MoveWindow(0, 0, 1600, 900);
        CAPPParamItem reply;
        const std::string json = AccountReply(accounts);
        (void)ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size()));
        reply.SetChildValue("q_seq", std::to_string(m_page->m_querySeq));
        m_page->OnQueryReply(&reply);
        m_item.AddChild("username", "user" + std::to_string(accounts - 3));
        m_item.AddChild("account_state", "disabled");
    }
    ~MergePage()
    {
        m_page->DestroyWindow();
        m_host.DestroyWindow();
        (void)InstallControlItemContext(m_previous);
    }
    void Merge() { m_page->ApplyRowToList(m_page->FindItem(CRZAccountMgSubDlg::kList), &m_item); }
    int Rows() { return m_page->GetMainListControl()->GetItemCount(); }

  private:
    CItemWindowsContext m_windows;
    CControlItemContext* m_previous = nullptr;
    CMyDialog m_host{kMergeHostTemplate, nullptr};
    std::unique_ptr<CRZAccountMgSubDlg> m_page;
    CAPPParamItem m_item;
};

void BM_MergeOneAccount(benchmark::State& state)
{
    MergePage page(static_cast<int>(state.range(0)));
    page.Merge(); // the index is made by the first merge after a fill
    for (auto _ : state)
        page.Merge();
    state.counters["accounts"] = page.Rows();
}

BENCHMARK(BM_MergeOneAccount)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
