#pragma once
#include <QString>

// The folder of the running executable, ending in '/'.
QString GetModuleFolder();

// The program folder: where "temp.txt", "writed", "color.txt" and the page forms
// live. It is the module folder unless a test has pointed it elsewhere.
QString GetAppFolder();
void SetAppFolderForTesting(const QString& folder);

// A file or folder that the host names in its data, as a path to open: a
// relative path means the program folder (where "temp.txt" lies), whatever the
// process's working directory; an absolute path stands as it is, a drive-letter
// or UNC path of the host included. An empty text stays empty (no file).
QString HostNamedPath(const QString& path);

// Everything before the last '\\' or '/'; the whole text when it has neither.
QString GetDirectoryPart(const QString& path);
