#pragma once
// A small dense matrix of complex doubles, row by row, for the element blocks
// and the elasticity matrix. A scalar times a matrix, and the sum of two such
// products, are evaluated element by element when assigned to a matrix.
#include <complex>
#include <vector>

class ComplexMatrix;

struct ScaledComplexMatrix {
    std::complex<double> scale;
    const ComplexMatrix& matrix;
};

struct ComplexMatrixSum {
    ScaledComplexMatrix first;
    ScaledComplexMatrix second;
};

class ComplexMatrix {
public:
    ComplexMatrix() = default;
    ComplexMatrix(int rows, int columns, std::complex<double> fill = 0.0);
    ComplexMatrix(const ScaledComplexMatrix& e) { *this = e; }
    ComplexMatrix(const ComplexMatrixSum& e) { *this = e; }
    ComplexMatrix& operator=(const ScaledComplexMatrix& e);
    // Throws std::invalid_argument when the two products differ in size.
    ComplexMatrix& operator=(const ComplexMatrixSum& e);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    std::complex<double>& operator()(int i, int j) { return m_entries[static_cast<size_t>(i) * m_columns + j]; }
    const std::complex<double>& operator()(int i, int j) const
    {
        return m_entries[static_cast<size_t>(i) * m_columns + j];
    }

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<std::complex<double>> m_entries;
};

inline ScaledComplexMatrix operator*(std::complex<double> s, const ComplexMatrix& m) { return {s, m}; }
inline ComplexMatrixSum operator+(const ScaledComplexMatrix& a, const ScaledComplexMatrix& b) { return {a, b}; }

// D* for the stress components (sx, sy, sz, txy) from the complex bulk modulus
// and the shear modulus: (K - 2/3 G) m m^T + 2 G Is.
ComplexMatrix BuildElasticityMatrix(std::complex<double> bulk, std::complex<double> shear);

// The blocks of a two-node element, freedoms ordered upper horizontal, upper
// vertical, lower horizontal, lower vertical.
ComplexMatrix ElementStiffness(std::complex<double> shear, std::complex<double> lambda, double thickness);
ComplexMatrix ElementMass(double density, double thickness);
// The shear strain (u_lower - u_upper)/H as a row on (upper, lower).
std::vector<std::complex<double>> StrainRow(double thickness);
