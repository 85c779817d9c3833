#pragma once
// Text between the program's code page 936 and the toolkit's strings, for the platform's .cpp files.
// Bytes that are not valid in the source become replacement characters, as in CodePage.h.

#include <string>
#include <string_view>

class QString;

namespace platform::qt {

QString FromGbk(std::string_view gbk);
std::string ToGbk(const QString& text);

} // namespace platform::qt
