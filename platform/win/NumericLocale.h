#pragma once
// Every number is formatted and parsed in the "C" locale, whatever the user's
// locale says. Call after the QApplication exists (its constructor reads the
// environment's locale) and before any job runs.
void FixNumericLocale();
