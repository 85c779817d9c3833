// The design bill of materials of one goods item, listed by its manager as the service sends it:
// replies of 40 lines, each asking for the next while full ones arrive. The whole load is timed
// (making the replies and the dialog is not), at 1,000 and 4,000 lines in one run, so that the
// larger over the smaller shows whether a line costs the same on a long list (4x is linear).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/mes/RZMESEBomMgDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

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

constexpr int kBomChunk = 40;

void SetUpBomProgram()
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

// The replies of one bill of materials, in the order the manager asks for them.
std::vector<std::unique_ptr<CAPPParamItem>> BomReplies(int lines, int querySeq)
{
    std::vector<std::unique_ptr<CAPPParamItem>> replies;
    for (int offset = 0; offset < lines; offset += kBomChunk) {
        auto reply = std::make_unique<CAPPParamItem>();
        reply->AddChild("code", "0");
        reply->AddChild("tag", CRZMESEBomMgDlg::kList);
        reply->AddChild("q_seq", std::to_string(querySeq));
        reply->AddChild("offset", std::to_string(offset));
        reply->AddChild("rows", std::to_string(kBomChunk));
        CAPPParamItem* items = reply->AddArray("items");
        for (int n = offset; n < offset + kBomChunk; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(560000 + n));
            item->AddChild("part_no", "TH-3001");
            item->AddChild("part_name", GbkToUtf8String("电热水壶 1.7L"));
            item->AddChild("sub_part_no", "YL-" + std::to_string(20000 + n));
            item->AddChild("sub_part_name", GbkToUtf8String("不锈钢内胆 ") + std::to_string(n % 17));
            item->AddChild("quantity", std::to_string(1 + n % 6) + ".250000");
            item->AddChild("process_type", n % 3 == 0 ? "assembly" : "purchase");
            item->AddChild("is_main", n % 50 == 0 ? "1" : "0");
            item->AddChild("is_stop", n % 23 == 0 ? "1" : "0");
            item->AddChild("is_replace", n % 11 == 0 ? "1" : "0");
            if (n % 11 == 0) {
                item->AddChild("replace_part_no", "YL-" + std::to_string(60000 + n));
                item->AddChild("replace_part_name", GbkToUtf8String("替代内胆 ") + std::to_string(n % 5));
            }
            item->AddChild("created_time", "2026-12-18 09:30:00");
        }
        replies.push_back(std::move(reply));
    }
    return replies;
}

void BM_MesEBomChunks(benchmark::State& state)
{
    SetUpBomProgram();
    const int lines = static_cast<int>(state.range(0));
    int listed = 0;
    for (auto _ : state) {
        auto manager = std::make_unique<CRZMESEBomMgDlg>();
        manager->goodsRecord.SetValue("number", "TH-3001");
        manager->goodsRecord.SetValue("name", GbkToUtf8String("电热水壶 1.7L").c_str());
        manager->SetDialogSize(800, 500);
        (void)manager->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
        platform::test::ProcessEvents();
        const auto replies = BomReplies(lines, manager->m_querySeq);

        const double start = NowUs();
        for (const auto& reply : replies)
            manager->OnQueryReply(reply.get());
        platform::test::ProcessEvents();
        state.SetIterationTime((NowUs() - start) / 1e6);

        listed = manager->GetMainListControl() != nullptr ? manager->GetMainListControl()->GetItemCount() : 0;
        manager->DestroyWindow();
    }
    if (listed != lines)
        state.SkipWithError("the manager did not list every line sent");
    state.counters["lines"] = listed;
    state.counters["replies"] = (lines + kBomChunk - 1) / kBomChunk;
}

} // namespace

BENCHMARK(BM_MesEBomChunks)
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);
