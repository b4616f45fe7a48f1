#pragma once
// Readers of the engine's seven input files into a CEqFemModel. Every reader
// skips comment lines (starting with "//") and lines that do not scan as its
// numbers, writes its failure to standard output, and returns false at once,
// without a message, for an empty path.
#include <string>

class CEqFemModel;

// Reads the list file, then the constants, the record (which it prepares),
// the nodes, the materials and elements, and the two-dimensional node numbers,
// each from the work folder followed by the name in the list. In a response
// run the input node becomes the base.
bool ReadEqFemInput(CEqFemModel& model, const std::string& listPath, const std::string& workFolder);

bool ReadConstantData(CEqFemModel& model, const std::string& path);
bool ReadAcceleration(CEqFemModel& model, const std::string& path);
bool ReadNodeData(CEqFemModel& model, const std::string& path);
bool ReadMaterialData(CEqFemModel& model, const std::string& path);
// Reads the materials from materialPath first.
bool ReadElementData(CEqFemModel& model, const std::string& path, const std::string& materialPath);
bool ReadTwoDNodeNumbers(CEqFemModel& model, const std::string& path);
