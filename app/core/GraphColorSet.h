#pragma once
// The 19 user-adjustable colours of the fitting graphs, kept between runs in
// "color.txt" in the program folder.
//
//   0-9    series colours          10-12  SR-N graph, three colours
//   13     SR-N graph, one colour  14-16  liquefaction-curve graph
//   17-18  strain graph
#include "WinTypes.h"
#include <QString>
#include <array>

class GraphColorSet {
public:
    static constexpr int Count = 19;

    // Loads "color.txt", or the defaults when it cannot be read.
    GraphColorSet();

    // ReadFile, or all 19 defaults when that fails.
    void Load();
    // Reads "color.txt"; false when the file is missing or malformed (a colour
    // read before the failure stays in the set until Load overwrites it).
    bool ReadFile();
    // Writes the set to "color.txt"; false when the file could not be written.
    bool WriteFile() const;
    // The file's text as written, "\n" line ends, no line end after the last line.
    QString FileText() const;

    void CopyFrom(const GraphColorSet& other) { m_colors = other.m_colors; }
    bool Equals(const GraphColorSet& other) const { return m_colors == other.m_colors; }

    // Series 0-9 take colours 0-9; 10-59 fold to their last digit; others colour 0.
    COLORREF SeriesColor(int index) const;

    COLORREF Color(int i) const { return m_colors[static_cast<size_t>(i)]; }
    void SetColor(int i, COLORREF c) { m_colors[static_cast<size_t>(i)] = c; }

    static COLORREF DefaultColor(int i);
    static QString FilePath();

private:
    std::array<COLORREF, Count> m_colors{};
};
