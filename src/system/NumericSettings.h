#pragma once
// The whole-number settings of tavo.ini, each with its default and the range the program takes
// (the table in NumericSettings.cpp lists them all). A value that is no whole number or lies
// outside its range is not used: the default is, and the log names the key, the value and the
// default.

#include "platform/base/CString.h"

struct NumericSetting {
    const char* section; // nullptr: the section of the window that reads it
    const char* key;
    int defaultValue;
    int low;
    int high;
};

namespace settings
{
extern const NumericSetting kServerPort;
extern const NumericSetting kRequestDeadlineSeconds;
extern const NumericSetting kMaxUploadMegabytes;
extern const NumericSetting kMaxPictureMegapixels;
extern const NumericSetting kScannerDirectUpload;
extern const NumericSetting kWindowLeft;
extern const NumericSetting kWindowTop;
extern const NumericSetting kWindowRight;
extern const NumericSetting kWindowBottom;
} // namespace settings

// Every setting of the table, for those that go through them all (tests, the documentation).
const NumericSetting* const* AllNumericSettings(int& count);

// The setting's value in tavo.ini, or its default when the file holds none. section names the
// window's section for settings that have none of their own. A value refused gives the default;
// problem (when given) then receives what was wrong, in the user's words, for a message that
// has to name it; it is emptied otherwise.
int ReadNumericSetting(const NumericSetting& setting, CString* problem = nullptr,
                       const char* section = nullptr);
