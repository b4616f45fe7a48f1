/*
 * Prints a double as wide text; output that does not fit the 4096-character buffer, terminator
 * included, gives an empty string.
 */
#include "Pos.h"

#include <cwchar>

const wchar_t* DefaultNumberFormat()
{
    return L"%lf";
}

std::wstring FormatDouble(double value, const wchar_t* format)
{
    wchar_t buffer[4096];
    const int n = std::swprintf(buffer, 4096, format ? format : DefaultNumberFormat(), value);
    if (n < 0)
        return std::wstring();
    return std::wstring(buffer, static_cast<size_t>(n));
}
