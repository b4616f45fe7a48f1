#pragma once
#include <QString>

// The folder of the running executable, ending in '/'.
QString GetModuleFolder();

// The program folder: where "temp.txt", "writed", "color.txt" and the page forms
// live. It is the module folder unless a test has pointed it elsewhere.
QString GetAppFolder();
void SetAppFolderForTesting(const QString& folder);

// Everything before the last '\\' or '/'; the whole text when it has neither.
QString GetDirectoryPart(const QString& path);
