#pragma once
// Narrow literals are GBK in this program; texts that go into record and reply values are
// UTF-8 and are written as u8 literals through this one helper.

inline const char* Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}
