#pragma once
// Code 128 width texts: digits "1" to "4", the module counts of bar, space, bar, ... of a symbol.

class CString;

class CCode128
{
  public:
    virtual ~CCode128() = default;

    // 0 when no byte is in 96..127 (an empty text passes), else -1.
    int CheckA(const char* text);
    // Code set A: start, one symbol a byte, check symbol, stop; -1 for a null output, an empty
    // text or a byte without a set A value (96..127, and 128 and above except the specials).
    int EncodeA(const char* text, CString* out);
    // 0 when the text is not empty and every byte is in 32..127.
    int CheckB(const char* text);
    int EncodeB(const char* text, CString* out);
    // 0 when the text is an even number of digits.
    int CheckC(const char* text);
    int EncodeC(const char* text, CString* out);

  private:
    // Appends the symbol of value v and adds weight x v to the sum; false for a value off the table.
    static bool Append(int value, int weight, int& sum, CString* out);
    static bool Finish(int sum, CString* out);
};

// The width text of a Code 128 symbol value (0..106); null off the table.
const char* Code128Pattern(int value);
