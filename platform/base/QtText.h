#pragma once
// Text between the program's code page 936 and the toolkit's strings, for the platform's .cpp files.
// Bytes that are not valid in the source become replacement characters, as in CodePage.h.

#include <string>
#include <string_view>

class QString;

namespace platform::qt
{

QString FromGbk(std::string_view gbk);
std::string ToGbk(const QString& text);
// The byte offset in the GBK form of text of a UTF-16 position, and back (a negative offset is
// the end); edit selections are counted in those bytes.
int ToBytes(const QString& text, int pos);
int FromBytes(const QString& text, int bytes);

} // namespace platform::qt
