#pragma once
// The print jobs' document: it holds nothing; the view does the printing.
class CVantrelDoc {
public:
    bool OnNewDocument() { return true; }
    template <class Archive> void Serialize(Archive&) {}
};

// Command-line information of the print jobs: the program takes no parameters,
// so the shell command is always "new file".
struct CCustomCommandLineInfo {
    enum ShellCommand { FileNew };
    ShellCommand m_nShellCommand = FileNew;
};
