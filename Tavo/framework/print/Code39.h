#pragma once
// Code 39 width texts: nine digits a character ("1" narrow, "2" wide), a gap of "2" between.

class CString;

class CCode39
{
  public:
    virtual ~CCode39() = default;

    // 0 when the text is not empty and every character is in the Code 39 set.
    int Check(const char* text);
    // "*", each character, "*", with a gap after every character but the last; -1 for a null
    // output, an empty text or a character outside the set. No check character is added.
    int Encode(const char* text, CString* out);
};

// The pattern of a character of the set ("*" included); null for any other.
const char* Code39Pattern(char c);
