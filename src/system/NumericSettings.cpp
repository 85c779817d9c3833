// The whole-number settings of tavo.ini (see the header).

#include "src/system/NumericSettings.h"

#include "platform/system/Profile.h"
#include "src/system/Log.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>

namespace settings
{
// section, key, default, lowest, highest
const NumericSetting kServerPort{"Server", "port", 80, 1, 65535};
const NumericSetting kRequestDeadlineSeconds{"Server", "request_deadline_seconds", 120, 1, 3600};
const NumericSetting kMaxUploadMegabytes{"Upload", "max_file_mb", 100, 1, 102400};
// 0 leaves the decoder's own limit; a limit of its own is at most a gigapixel.
const NumericSetting kMaxPictureMegapixels{"Pictures", "max_megapixels", 0, 0, 1000};
const NumericSetting kScannerDirectUpload{"tavo", "direct_upload", 1, 0, 1};
// A window's place: screen coordinates no screen reaches are none.
const NumericSetting kWindowLeft{nullptr, "w_left", 10, -32000, 32000};
const NumericSetting kWindowTop{nullptr, "w_top", 10, -32000, 32000};
const NumericSetting kWindowRight{nullptr, "w_right", 810, -32000, 32000};
const NumericSetting kWindowBottom{nullptr, "w_bottom", 710, -32000, 32000};
} // namespace settings

namespace
{

const NumericSetting* const kAllSettings[] = {
    &settings::kServerPort,          &settings::kRequestDeadlineSeconds,
    &settings::kMaxUploadMegabytes,  &settings::kMaxPictureMegapixels,
    &settings::kScannerDirectUpload, &settings::kWindowLeft,
    &settings::kWindowTop,           &settings::kWindowRight,
    &settings::kWindowBottom,
};

// A decimal whole number with an optional sign and nothing else.
bool ParseWhole(const std::string& text, long long& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' && text.front() != ' ';
}

} // namespace

const NumericSetting* const* AllNumericSettings(int& count)
{
    count = static_cast<int>(std::size(kAllSettings));
    return kAllSettings;
}

int ReadNumericSetting(const NumericSetting& setting, CString* problem, const char* section)
{
    if (problem != nullptr)
        problem->Empty();
    const char* where = setting.section != nullptr ? setting.section : section;
    if (where == nullptr)
        return setting.defaultValue;
    // A key the file does not hold reads as this text, which no setting can hold.
    constexpr const char* kAbsent = "\n";
    const CString text = platform::GetAppProfileString(where, setting.key, kAbsent);
    if (text == kAbsent)
        return setting.defaultValue;
    long long value = 0;
    if (ParseWhole(text.str(), value) && value >= setting.low && value <= setting.high)
        return static_cast<int>(value);
    // An error, so that the line is kept after start-up as well.
    theLog.Write(kLogError,
                 "%s,%d\n%s [%s] %s=%s is not a whole number from %d to %d; the default %d is used",
                 "Settings", __LINE__, platform::kAppProfileName, where, setting.key, text.GetString(),
                 setting.low, setting.high, setting.defaultValue);
    if (problem != nullptr)
        problem->Format("%s 中 [%s] %s=%s 不是 %d 到 %d 的整数，已改用 %d", platform::kAppProfileName, where,
                        setting.key, text.GetString(), setting.low, setting.high, setting.defaultValue);
    return setting.defaultValue;
}
