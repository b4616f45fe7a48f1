#!/usr/bin/env python3
"""Equivalent-linear analysis of a small soil column, written from the physics
alone (plain Python, no numerical library), as the reference for the engine's
test EqFemSolver.EquivalentLinearRunMatchesAnIndependentComputation.

Column: three 2 m elements of HD soil (GHE with all C values 1), Vs 150, 160,
170 m/s, density 0.0018, Poisson 0.45 (also for K0), h0 0.02, cohesion 0.01,
friction angle 30 degrees, hmax 0.2, beta_h 1, above the water table; base
dashpot of rho 0.002, Vs 600, h 0.02. Record: 40 samples at dt = 1/128 s of
300 (j/39)^3 sin(2 pi 6 j dt) gal, zero-extended to N = 64; fmax 50 Hz;
effective-strain ratio 0.65; tolerance 0.01; at most 20 passes.

Run: python3 siteresponse/tests/scripts/equivalent_linear_reference.py
"""
import math

from column_math import base_impedance, complex_modulus, dft, frequency_count, solve

G_ACC = 9.80665
dt = 1.0 / 128
n = 40
N = 64
fmax = 50.0
ratio = 0.65
tolerance = 0.01
max_passes = 20
H = 2.0
rho = 0.0018
vs = [150.0, 160.0, 170.0]
nu = 0.45
h0 = 0.02
cohesion = 0.01
phi = math.radians(30.0)
hmax = 0.2
beta_h = 1.0
rho_b, vs_b, h_b = 0.002, 600.0, 0.02

record = [300.0 * (j / 39.0) ** 3 * math.sin(2 * math.pi * 6 * j * dt) for j in range(n)]
x = [a * 0.01 for a in record] + [0.0] * (N - n)  # m/s2


X = dft(x, -1, 1.0 / N)
nf = frequency_count(N, dt, fmax)


impedance = base_impedance(rho_b, vs_b, h_b)

# Strengths from the stresses at the element middles.
g0 = [rho * v * v for v in vs]
tau_f = []
above = 0.0
for e in range(3):
    unit = rho * G_ACC
    sv = above + unit * H / 2
    k0 = nu / (1 - nu)
    p = sv * (1 + k0) / 2
    q = sv * (1 - k0) / 2
    tau_f.append(cohesion + (p - q * math.sin(phi)) * math.tan(phi))
    above += unit * H


def modulus_ratio(e, strain):
    return 1.0 / (1.0 + abs(strain) / (tau_f[e] / g0[e]))


def transfer(g, h):
    """Relative displacements of the 4 nodes for a unit input acceleration, k = 0 .. nf - 1."""
    mass = [[0.0] * 4 for _ in range(4)]
    stiff = [[0j] * 4 for _ in range(4)]
    for e in range(3):
        ge = complex_modulus(g[e], h[e]) / H
        for (i, j, s) in ((e, e, 1), (e, e + 1, -1), (e + 1, e, -1), (e + 1, e + 1, 1)):
            stiff[i][j] += s * ge
            mass[i][j] += rho * H * (1 / 3 if i == j else 1 / 6)
    load = [-sum(row) for row in mass]
    out = [[0j] * 4]
    for k in range(1, nf):
        w = 2 * math.pi * k / (N * dt)
        d = [[stiff[i][j] - w * w * mass[i][j] + (1j * w * impedance if i == j == 3 else 0) for j in range(4)]
             for i in range(4)]
        out.append(solve(d, load))
    return out


g = g0[:]
h = [h0] * 3
passes = 0
while passes < max_passes:
    passes += 1
    resp = transfer(g, h)
    new_g, new_h, changes = [], [], []
    for e in range(3):
        s = [0j] * N
        for k in range(1, nf):
            s[k] = (resp[k][e + 1] - resp[k][e]) / H * X[k]
            if 2 * k != N:
                s[N - k] = s[k].conjugate()
        strain = dft(s, 1, 1.0)
        peak = max(abs(v.real) for v in strain)
        ge = g0[e] * modulus_ratio(e, ratio * peak)
        new_g.append(ge)
        new_h.append(hmax * (1 - modulus_ratio(e, ratio * peak)) ** beta_h)
        changes.append(abs(ge - g[e]) / ge)
    average = sum(changes) / 3
    if tolerance > average:
        break
    g, h = new_g, new_h

peaks_n, peaks_all = [], []
for node in range(4):
    b = [0j] * N
    b[0] = X[0]
    for k in range(1, N // 2 + 1):
        w = 2 * math.pi * k / (N * dt)
        hk = resp[k][node] if k < nf else 0
        b[k] = X[k] * (1 - w * w * hk)
        if 2 * k != N:
            b[N - k] = b[k].conjugate()
    hist = dft(b, 1, 1.0)
    peaks_n.append(max(abs(v.real) for v in hist[:n]))
    peaks_all.append(max(abs(v.real) for v in hist))

print("nf", nf, "passes", passes, "average change %.17g" % average)
print("analysed G", " ".join("%.17g" % v for v in g))
print("analysed h", " ".join("%.17g" % v for v in h))
print("updated G", " ".join("%.17g" % v for v in new_g))
print("updated h", " ".join("%.17g" % v for v in new_h))
print("peaks over n", " ".join("%.17g" % v for v in peaks_n))
print("peaks over N", " ".join("%.17g" % v for v in peaks_all))
