// A warehouse bill of 20,000 in-fee items that arrive in 200 replies of 100 rows, as the bill
// dialog asks for them. Each reply is timed on its own: the last reply's fill over the first's
// (same run) shows whether appending stays constant per chunk as the grid grows (goal 1.25 or
// less). The fees the grid holds are summed against a big-integer sum of the texts sent.
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"
#include "src/numbers/BigInteger.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

namespace
{

// Monotonic microseconds (<chrono> does not build under the GBK execution character set).
double NowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

constexpr int kBillItems = 20000;
constexpr int kBillChunk = 100;

std::string BillMoney(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

void SetUpBillProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
}

// The bill's header reply, then the item replies in order.
std::unique_ptr<CAPPParamItem> HeaderReply()
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", CRZWMSBillListDlg::kTable);
    reply->AddChild("offset", "0");
    reply->AddChild("rows", "1");
    CAPPParamItem* row = reply->AddArray("items")->AddObject("item");
    for (const auto& [field, value] :
         {std::pair{"id", "73102"}, std::pair{"bill_type", "2"}, std::pair{"statement_state", "waiting"},
          std::pair{"department_id", "12"}})
        row->AddChild(field, value);
    return reply;
}

std::vector<std::unique_ptr<CAPPParamItem>> ItemReplies(const char* tag, int querySeq, CBigInteger& sum)
{
    std::vector<std::unique_ptr<CAPPParamItem>> replies;
    unsigned seed = 2026;
    for (int offset = 0; offset < kBillItems; offset += kBillChunk) {
        auto reply = std::make_unique<CAPPParamItem>();
        reply->AddChild("code", "0");
        reply->AddChild("tag", tag);
        reply->AddChild("q_seq", std::to_string(querySeq));
        reply->AddChild("offset", std::to_string(offset));
        reply->AddChild("rows", std::to_string(kBillChunk));
        CAPPParamItem* items = reply->AddArray("items");
        for (int n = offset; n < offset + kBillChunk; ++n) {
            seed = seed * 1103515245U + 12345U;
            const std::string fee = BillMoney(100 + static_cast<long long>((seed >> 8) % 900000));
            sum.Add(CBigInteger(fee, 2));
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(900000 + n));
            item->AddChild("note_number", "RK2026110" + std::to_string(100000 + n));
            item->AddChild("number", "SP-" + std::to_string(1001 + n % 40));
            item->AddChild("quantity", std::to_string(1 + n % 90));
            item->AddChild("in_fee", fee);
            item->AddChild("total_fee", fee);
        }
        replies.push_back(std::move(reply));
    }
    return replies;
}

void BM_WmsBillItemChunks(benchmark::State& state)
{
    SetUpBillProgram();
    double firstUs = 0;
    double lastUs = 0;
    double firstTenUs = 0;
    double lastTenUs = 0;
    int rows = 0;
    bool sumsAgree = false;
    for (auto _ : state) {
        state.PauseTiming();
        firstTenUs = 0;
        lastTenUs = 0;
        auto bill = std::make_unique<CRZWMSBillListDlg>();
        bill->SetDialogSize(1400, 760);
        bill->m_record.SetValue("bill_type", "2");
        bill->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
        bill->OnQueryReply(HeaderReply().get());
        CBigInteger sent;
        auto replies = ItemReplies(bill->m_itemTable.GetString(), bill->m_querySeq, sent);
        // A bill that fills the grid to its cap says so once; the notice is answered at once.
        platform::test::PushModalAction([](HWND box) {
            if (auto* notice = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
                notice->EndDialog(IDOK);
        });
        state.ResumeTiming();

        for (size_t k = 0; k < replies.size(); ++k) {
            const double start = NowUs();
            bill->OnQueryReply(replies[k].get());
            const double us = NowUs() - start;
            if (k == 0)
                firstUs = us;
            if (k + 1 == replies.size())
                lastUs = us;
            // Ten chunks at each end as well: one chunk alone is at the mercy of the scheduler.
            if (k < 10)
                firstTenUs += us;
            if (k + 10 >= replies.size())
                lastTenUs += us;
        }

        state.PauseTiming();
        CBigInteger held;
        if (const CRZTableContainer* lines = bill->FindTableContainer(bill->m_itemTable))
            for (const CRZTable* line : lines->Records())
                held.Add(CBigInteger(line->GetValue("total_fee").str(), 2));
        sumsAgree = held.ToString() == sent.ToString();
        rows = bill->GetMainListControl() != nullptr ? bill->GetMainListControl()->GetItemCount() : 0;
        platform::test::ClearModalScript();
        bill->DestroyWindow();
        bill.reset();
        state.ResumeTiming();
    }
    if (!sumsAgree)
        state.SkipWithError("the fees the grid holds differ from the big-integer sum of those sent");
    state.counters["rows"] = rows;
    state.counters["first_chunk_us"] = firstUs;
    state.counters["last_chunk_us"] = lastUs;
    state.counters["last_over_first"] = firstUs > 0 ? lastUs / firstUs : 0;
    state.counters["last10_over_first10"] = firstTenUs > 0 ? lastTenUs / firstTenUs : 0;
}

} // namespace

BENCHMARK(BM_WmsBillItemChunks)->Unit(benchmark::kMillisecond)->Iterations(3);
