#include "src/http/headers/HTTPTextField.h"

#include "src/http/headers/HTTPHeaderText.h"

int CHTTPTextField::Parse(const char* text, int length)
{
    m_text.clear();
    return ReadTextRun(text, length, 0, "", m_text);
}
