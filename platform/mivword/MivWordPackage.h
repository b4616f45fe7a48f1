#pragma once
// Zip packages of Office Open XML: reading every part of a package into memory,
// writing parts into a new package, and packing an unpacked template folder.
#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

struct MivWordPart {
    std::string name;   // path inside the package, "word/document.xml"
    std::string data;
};

// Reads every part of the package at path, in the package's order. False when the
// file is missing or is not a zip archive.
bool ReadPackage(const QString& path, std::vector<MivWordPart>* parts, QString* error = nullptr);

// The bytes of a zip archive holding the parts in the given order. Parts whose
// name ends in ".png" are stored, the others deflated. Empty on failure.
QByteArray WritePackage(const std::vector<const MivWordPart*>& parts);

// Packs the unpacked package in folder into zipPath: "[Content_Types].xml" first,
// then the other files in name order; XML parts lose the indentation between their
// elements. Written in one go, so a reader never sees half a package.
bool PackFolder(const QString& folder, const QString& zipPath, QString* error = nullptr);
