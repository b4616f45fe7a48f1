/*
 * Builds the small complex matrices of a two-node element. Each matrix builder fills a pattern of
 * plain numbers and returns it times a scalar. Such a product only refers to its matrix, so it is
 * evaluated here, by assignment, while the pattern still exists.
 */
#include "ComplexMatrix.h"

#include <stdexcept>

ComplexMatrix::ComplexMatrix(int rows, int columns, std::complex<double> fill)
    : m_rows(rows > 0 ? rows : 0),
      m_columns(columns > 0 ? columns : 0),
      m_entries(static_cast<size_t>(m_rows) * m_columns, fill)
{
}

ComplexMatrix& ComplexMatrix::operator=(const ScaledComplexMatrix& e)
{
    // The source may be this matrix itself: build aside, then take it.
    std::vector<std::complex<double>> out(e.matrix.m_entries.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = e.scale * e.matrix.m_entries[i];
    m_rows = e.matrix.m_rows;
    m_columns = e.matrix.m_columns;
    m_entries = std::move(out);
    return *this;
}

ComplexMatrix& ComplexMatrix::operator=(const ComplexMatrixSum& e)
{
    const ComplexMatrix& a = e.first.matrix;
    const ComplexMatrix& b = e.second.matrix;
    // Equal entry counts would not be enough: 2 x 3 and 3 x 2 both hold six. A throw here leaves
    // this matrix unchanged.
    if (a.m_rows != b.m_rows || a.m_columns != b.m_columns)
        throw std::invalid_argument("ComplexMatrix: sum of matrices of different sizes");
    std::vector<std::complex<double>> out(a.m_entries.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = e.first.scale * a.m_entries[i] + e.second.scale * b.m_entries[i];
    m_rows = a.m_rows;
    m_columns = a.m_columns;
    m_entries = std::move(out);
    return *this;
}

ComplexMatrix BuildElasticityMatrix(std::complex<double> bulk, std::complex<double> shear)
{
    ComplexMatrix mmT(4, 4);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            mmT(i, j) = 1.0;
    ComplexMatrix is(4, 4);
    is(0, 0) = is(1, 1) = is(2, 2) = 1.0;
    is(3, 3) = 0.5;
    // With K = 5 and G = 3 the normal diagonal is 3 + 6 = 9, its off-diagonal 3 and the shear
    // entry 3.
    return (bulk - 2.0 / 3.0 * shear) * mmT + (2.0 * shear) * is;
}

// Each row sums to zero, so moving both nodes alike gives no force.
ComplexMatrix ElementStiffness(std::complex<double> shear, std::complex<double> lambda, double thickness)
{
    const std::complex<double> g = shear;
    const std::complex<double> mc = lambda + 2.0 * shear;
    ComplexMatrix k(4, 4);
    k(0, 0) = g;
    k(0, 2) = -g;
    k(2, 0) = -g;
    k(2, 2) = g;
    k(1, 1) = mc;
    k(1, 3) = -mc;
    k(3, 1) = -mc;
    k(3, 3) = mc;
    return std::complex<double>(1.0 / thickness) * k;
}

ComplexMatrix ElementMass(double density, double thickness)
{
    ComplexMatrix m(4, 4);
    for (int i = 0; i < 4; ++i) {
        m(i, i) = 1.0 / 3.0;
        // (i + 2) % 4 is the same direction at the other node; a row sums to 1/2, half the
        // element's mass.
        m(i, (i + 2) % 4) = 1.0 / 6.0;
    }
    return std::complex<double>(density * thickness) * m;
}

std::vector<std::complex<double>> StrainRow(double thickness)
{
    return {-1.0 / thickness, 1.0 / thickness};
}
