// What every place that completes a money text writes, recorded: the fee text of a form (what a
// money edit sends and what list and print cells show) at each fee setting, a money field that
// always has two decimals, a write-off amount, a price, and an amount written from its value. The
// record in money-text-record.txt holds each place's text for each input; a change to any of them
// shows as a difference in it. TAVO_MONEY_TEXT_RECORD=write writes it again.
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/harness/RecordFile.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace
{

class FeeOptions : public TestEnvironment
{
  public:
    int GetFeeDecimals(bool) const override { return feeDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    int GetPriceDecimals() const override { return priceDecimals; }

    int feeDecimals = 2;
    int priceDecimals = 3;
    bool fillZero = true;
};

const char* const kInputs[] = {
    "",
    "0",
    "0.00",
    "12",
    "12.3",
    "12.345",
    "12.355",
    "-3.5",
    "-0.004",
    "1e3",
    "abc",
    " 12.5",
    "12.50 ",
    "007.10",
    "1,234.5",
    "123456789012345678901234567890.125",
    "99999999999999999999.99",
};

class MoneyTextRecord : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&options);
    }
    FeeOptions options;
};

TEST_F(MoneyTextRecord, EveryPlaceWritesWhatItsRecordHas)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    CControlItem form;
    form.type = "container";
    form.name = "order";
    form.db_type = "table";
    CControlItem* twoDecimals = form.AddItem("amount", nullptr, nullptr, "money", "edit", 0);
    twoDecimals->fmt2 |= kFmt2MoneyTwoDecimals;
    const auto fee = [&](int decimals, bool fillZero) {
        return [&, decimals, fillZero](const CString& text) {
            options.feeDecimals = decimals;
            options.fillZero = fillZero;
            return std::string(dialog.PadFeeDecimals(text).str());
        };
    };
    const auto writeOff = [](int decimals) {
        return [decimals](const CString& text) {
            INT64 value = 0;
            CString written;
            if (!CWriteOffChecks::NormaliseAmount(text, decimals, value, written))
                return std::string("(refused)");
            return std::string(written.str());
        };
    };
    const auto price = [&](int decimals, bool fillZero) {
        return [&, decimals, fillZero](const CString& text) {
            options.priceDecimals = decimals;
            options.fillZero = fillZero;
            return std::string(PadPriceDecimals(text).str());
        };
    };
    const std::pair<const char*, std::function<std::string(const CString&)>> places[] = {
        {"fee text, 2 decimals, zeros kept", fee(2, true)},
        {"fee text, 3 decimals, zeros kept", fee(3, true)},
        {"fee text, 0 decimals, zeros kept", fee(0, true)},
        {"fee text, 2 decimals, zeros trimmed", fee(2, false)},
        {"money field of two decimals",
         [&](const CString& text) { return std::string(twoDecimals->FormatEditText(text).str()); }},
        {"write-off amount, 2 decimals", writeOff(2)},
        {"write-off amount, 3 decimals", writeOff(3)},
        {"price, 3 decimals, zeros kept", price(3, true)},
        {"price, 0 decimals, zeros trimmed", price(0, false)},
        {"amount from its value, 2 decimals",
         [](const CString& text) { return FixedPlacesText(ParseFixedPoint(text.str(), 2), 2); }},
    };
    // One line a place and input, so that a difference names both.
    std::ostringstream record;
    for (const auto& [label, write] : places) {
        for (const char* input : kInputs)
            record << label << ": \"" << input << "\" -> \"" << write(input) << "\"\n";
    }
    const std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path() / "money-text-record.txt";
    if (record_file::Rewriting("TAVO_MONEY_TEXT_RECORD")) {
        record_file::Write(path, record.str());
        return;
    }
    const std::optional<std::string> expected = record_file::Read(path);
    ASSERT_TRUE(expected) << path;
    EXPECT_EQ(record.str(), *expected);
}

} // namespace
