"""Plain-Python numerics shared by the reference scripts of the soil-column
tests (no numerical library): the discrete Fourier transform, the complex
shear modulus of a damping ratio and a dense complex linear solve."""
import cmath
import math


def dft(v, sign, scale):
    """scale x sum_j v[j] e^(sign 2 pi i j k / N), k = 0 .. N - 1, N = len(v)."""
    n = len(v)
    return [scale * sum(v[j] * cmath.exp(sign * 2j * math.pi * j * k / n) for j in range(n)) for k in range(n)]


def complex_modulus(g, h):
    """G (1 - 2h^2 + 2 i h sqrt(1 - h^2))."""
    return g * complex(1 - 2 * h * h, 2 * h * math.sqrt(1 - h * h))


def solve(a, b):
    """x with a x = b, by Gaussian elimination without pivoting."""
    a = [row[:] for row in a]
    b = b[:]
    m = len(b)
    for c in range(m):
        for r in range(c + 1, m):
            f = a[r][c] / a[c][c]
            for k in range(c, m):
                a[r][k] -= f * a[c][k]
            b[r] -= f * b[c]
    out = [0j] * m
    for r in reversed(range(m)):
        out[r] = (b[r] - sum(a[r][k] * out[k] for k in range(r + 1, m))) / a[r][r]
    return out


def frequency_count(n, dt, fmax):
    """Nf: the indices i = 0, 1, ... with i / (n dt) <= fmax, at most n / 2 + 1."""
    nf = 0
    while nf <= n // 2 and nf / (n * dt) <= fmax:
        nf += 1
    return min(nf, n // 2 + 1)


def base_impedance(rho, vs, h):
    """The base dashpot rho sqrt(G* / rho) of a half-space of rho, Vs and h."""
    return rho * cmath.sqrt(complex_modulus(rho * vs ** 2, h) / rho)
