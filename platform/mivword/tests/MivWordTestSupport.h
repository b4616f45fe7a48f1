#pragma once
// Helpers of the Word-output tests: reading the parts of a written package
// straight through libzip, and the texts of its main document.
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

#include <map>
#include <string>

// Every part of the zip at path by name; empty when it does not open.
std::map<std::string, std::string> ReadZipParts(const QString& path);

// Writes a zip of these parts; false on failure.
bool WriteZipParts(const QString& path, const std::map<std::string, std::string>& parts);

// The main document of the package at path, parsed; an empty document on failure.
bool LoadMainDocument(const QString& path, pugi::xml_document* doc);

// The text of a node: its w:t texts joined, a line break as "\n".
QString NodeText(pugi::xml_node node);

// The rows of a table as cell texts.
QList<QStringList> TableRows(pugi::xml_node tbl);

// Number of page breaks under node: page-break characters and paragraphs that
// start a page.
int CountPageBreaks(pugi::xml_node node);

// Number of elements of this name under node.
int CountElements(pugi::xml_node node, const char* name);

// A scratch folder of the test run, under the build folder.
QString ScratchFolder(const QString& name);
