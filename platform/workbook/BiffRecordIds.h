#pragma once
// The record identifiers of the Excel 97-2003 binary format (BIFF8) that the workbook reader and
// writer use; kBof2..kBof4 begin the streams of the earlier BIFF versions, which are refused.

namespace platform::biff
{

enum : unsigned {
    kFormula = 0x0006,
    kBof2 = 0x0009,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kExtSst = 0x00FF,
    kDimensions = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kBof3 = 0x0209,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kStyle = 0x0293,
    kBof4 = 0x0409,
    kFormat = 0x041E,
    kBof = 0x0809,
};

} // namespace platform::biff
