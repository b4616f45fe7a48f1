#pragma once
// The sparse direct solver behind SparseComplexMatrix::Solve and
// FrequencySolver: Eigen's SparseLU on a column-major complex matrix, with its
// outcome mapped onto the solve status codes.
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>
#include <complex>

using SparseLuMatrix = Eigen::SparseMatrix<std::complex<double>, Eigen::ColMajor, int>;
using SparseLuSolver = Eigen::SparseLU<SparseLuMatrix, Eigen::COLAMDOrdering<int>>;

// Factorises the matrix (whose pattern the solver has analysed) and solves for
// rhs into x, both of the matrix's order. Returns the status code.
int FactoriseAndSolve(SparseLuSolver& solver, const SparseLuMatrix& matrix, const std::complex<double>* rhs,
                      std::complex<double>* x);
