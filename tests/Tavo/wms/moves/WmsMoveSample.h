#pragma once
// The stock move dialogs against the fake service with the program's own grid windows: the
// session's move options, the warnings they show and the moves the service received.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class MoveEnvironment : public WmsGridEnvironment
{
  public:
    CString GetMultiWarehouse() const override { return multiWarehouse; }
    CString multiWarehouse = "single";
};

// A UTF-8 text as the grid shows it.
inline std::string MoveGbk(const char8_t* text)
{
    CString gbk(Utf8Text(text).c_str());
    Utf8ToGbk(gbk);
    return gbk.str();
}

class WmsMoveTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        moves.client = &client;
        moves.warehouseId = "21";
        moves.userType = "company";
        InstallDialogEnvironment(&moves);
    }
    void TearDown() override
    {
        platform::test::UseManualClock(false);
        platform::test::ClearModalScript();
        WmsGridTest::TearDown();
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    // Keeps the text of the next warnings the dialog shows.
    void CatchWarnings(int count)
    {
        for (int i = 0; i < count; ++i)
            CatchWarning();
    }
    // The items of the last move the service received, each as "name=value" in order.
    std::vector<std::vector<std::string>> SentMoveItems() const
    {
        std::vector<std::vector<std::string>> sent;
        const auto calls = fake.CallsTo("/api/moveWarehouse");
        if (calls.empty())
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string>& fields = sent.emplace_back();
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
            }
        }
        return sent;
    }

    MoveEnvironment moves;
};
