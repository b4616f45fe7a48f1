#pragma once
// The checks and the comparison run on a material list, and its text in the
// material-list file of the analysis settings.
#include "MaterialForZelk.h"

#include <QString>

// The check run before a response analysis starts, entry by entry: unit
// weights set; Poisson's ratio set (all but the last entry, the analysis
// base); Vs, G0 and h0 set; an HD/GHE entry (code 1) has phi, c and the
// strength adjustment set and not 0, hmax and betah set and not 0, and unless
// it is HD its six C, alpha and beta constants set; a laboratory-data entry
// (code 3) has at least 3 points. An empty list passes.
bool MaterialListIsComplete(const MaterialList& list);
// The model part of that check alone, for every entry including the last.
bool MaterialListHasModelParameters(const MaterialList& list);

// Whether the list has changed, so that results must be computed again:
// equal length, and for every pair of entries equal type codes and equal
// values after rounding both to a step (nearest multiple, halves upward):
// unit weights, G0, h0, phi and c to 0.01; Poisson's ratio and Vs to 0.001;
// the HD/GHE constants, hmax, betah and the strength adjustment to 1e-5; the
// laboratory points of a laboratory-data entry pairwise (LabPoint::operator==).
// Symmetric. Names, colours, axes and the fitting settings are not compared.
bool MaterialListsEqual(const MaterialList& a, const MaterialList& b);
inline bool MaterialListsDiffer(const MaterialList& a, const MaterialList& b) { return !MaterialListsEqual(a, b); }

// The n-th material (from 0), not owning; null outside the list.
CMaterialForZelk* GetMaterialAt(const MaterialList& list, int n);

// A new material at its defaults for a type code of the list file: 0
// visco-elastic, 1 and 2 HD/GHE (the material keeps the code it reads), 3
// laboratory data; null for any other code.
MaterialPtr CreateMaterialForCode(int code);

// The list file's text: "//地層数", the count, then for each entry an empty
// line, "//材料選択", its type code and the material's own text.
void SaveMaterialList(MaterialTextWriter& out, const MaterialList& list);

struct MaterialListLoadResult {
    enum class Status {
        Ok,
        // An entry's type code names no model: its text cannot be read, nor
        // anything after it. The list is left as it was.
        UnknownModelCode,
        // The text ended or held a value that could not be read: the list
        // holds the entries read up to there.
        Unreadable,
    };
    Status status = Status::Ok;
    int entry = -1;  // the entry (from 0) where reading stopped
    int code = -1;   // the unknown type code

    bool Ok() const { return status == Status::Ok; }
};

// Reads what SaveMaterialList wrote into list.
MaterialListLoadResult LoadMaterialList(MaterialTextReader& in, MaterialList& list);
// The message for a failed load, in the UI language; empty for Ok.
QString MaterialListLoadMessage(const MaterialListLoadResult& result);
