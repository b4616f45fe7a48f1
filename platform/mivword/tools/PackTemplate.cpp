// Packs an unpacked Word template folder into its package at build time:
//   mivword_pack <folder> <package>
#include "MivWordPackage.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: mivword_pack <folder> <package>\n");
        return 2;
    }
    QString error;
    if (!PackFolder(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), &error)) {
        std::fprintf(stderr, "mivword_pack: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
