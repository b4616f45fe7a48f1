#pragma once
#include <QString>

// The process-wide UI language: 1041 Japanese (the default), 1033 English.
constexpr unsigned LOCALE_JAPANESE = 1041;
constexpr unsigned LOCALE_ENGLISH = 1033;

void SetUiLocale(unsigned lcid);
unsigned GetUiLocale();
inline bool IsJapaneseUi() { return GetUiLocale() == LOCALE_JAPANESE; }

// The text of a string-table entry in the current UI language. The tables are
// the files of resources/strings/ (id, Japanese text, English text, tab
// separated). An id that no table has gives an empty text; an entry without an
// English text falls back to the Japanese one.
QString LoadResString(unsigned id);
QString LoadResString(unsigned id, unsigned lcid);
