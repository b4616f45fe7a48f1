#pragma once
// Analysis jobs for the worker tests, and a scratch work folder.
#include "EqFemJob.h"

#include <QTemporaryDir>
#include <string>

// A GHE layer of the HD model: unit weights 18 and 19 kN/m3, Poisson's ratio
// 0.45, damping 2 %, phi 32, c 10, hmax 22, the given Vs (G0 from it).
MaterialPtr HdTestLayer(double vs);

// A column of HD layers of 1 m over a stiff base under a decaying noise
// burst; equivalent-linear with the given iteration limit and tolerance.
EqFemJob ColumnJob(int nodes, int samples, int iterations, double tolerance);
// A run far longer than any test waits, whatever the machine: a column of 301
// nodes and 8192 samples, 100000 passes that never converge (no change is
// below a tolerance of 0). For tests that stop a run while it goes on.
EqFemJob EndlessColumnJob();

class WorkFolder {
public:
    WorkFolder() : m_dir() {}
    bool Ok() const { return m_dir.isValid(); }
    std::string Path() const { return m_dir.path().toStdString() + "/"; }

private:
    QTemporaryDir m_dir;
};
