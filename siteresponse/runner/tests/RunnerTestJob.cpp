/*
 * Builds the soil columns for the worker tests entirely in code. The fixed seed makes equal
 * arguments give equal records, so two jobs can be compared value for value.
 */
#include "RunnerTestJob.h"

#include "ZelkGHEModel.h"

#include <cmath>
#include <random>

MaterialPtr HdTestLayer(double vs)
{
    auto* m = new CZelkGHEModel();
    m->SetHDModel();
    m->SetUnitWeight(18);
    m->SetSaturatedUnitWeight(19);
    m->SetShearWaveVelocity(vs);
    m->SetG0(18 / 9.80655 * vs * vs);
    m->SetPoissonRatio(0.45);
    m->SetInitialDamping(2);
    m->SetFrictionAngle(32);
    m->SetCohesion(10);
    m->SetHmax(22);
    m->SetBetaH(1);
    m->SetStrengthAdjust(1);
    return MaterialPtr(m);
}

EqFemJob ColumnJob(int nodes, int samples, int iterations, double tolerance)
{
    EqFemJob job;
    for (int i = 0; i < nodes; ++i)
        job.m_nodeElevations.push_back(-1.0 * i);
    std::mt19937 gen(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    // The sine factor starts the record at zero and brings it back near zero at the end, while the
    // exponential lets it decay.
    for (int j = 0; j < samples; ++j)
        job.m_record.push_back(250.0 * noise(gen) * std::exp(-4.0 * j / samples) * std::sin(M_PI * j / samples));
    job.m_timeStep = 0.01;
    job.m_maxFrequency = 50;
    job.m_tolerance = tolerance;
    job.m_strainRatio = 0.65;
    job.m_maxIterations = iterations;
    job.m_equivalentLinear = true;
    job.m_waterLevel = -1e9;
    job.m_waterUnitWeight = 9.81;
    job.m_inputNode = nodes - 1;
    job.m_baseUnitWeight = 0.02;
    job.m_baseVs = 600;
    job.m_baseDamping = 0.02;
    // One layer lies between neighbouring nodes, so 6 nodes get 5 layers. Vs grows with depth,
    // from about 185 in the top layer (150 + 50 * sqrt(0.5)).
    for (int i = 0; i + 1 < nodes; ++i) {
        job.m_materials.push_back(HdTestLayer(150 + 5 * std::sqrt(i + 0.5) * 10));
    }
    return job;
}

EqFemJob EndlessColumnJob()
{
    return ColumnJob(301, 8192, 100000, 0.0);
}
