#!/usr/bin/env python3
"""Linear pull-back of a small soil column, written from the physics alone
(plain Python, no numerical library), as the reference for the test
OneDimRunTest.ThePulledBackWaveHasTheRecordsSamplesAndItsPeak.

Column: nodes at 6, 3 and 0 m (two 3 m elements), visco-elastic, unit weight
18 kN/m3 (g = 9.80655), Vs 80 m/s (top) and 120 m/s, h 0.02; base of
saturated unit weight 20 kN/m3, Vs 400 m/s, h 0.02 as a dashpot under the
last node. Record observed at the top node: 40 samples at dt = 0.02 s of
100 cos(2 pi 3 j dt) exp(-j / 10) gal, zero-extended to N = 64; fmax 20 Hz.

Per analysed frequency k (1 .. Nf - 1) the relative displacements u of the
nodes for a unit base acceleration solve (K* - w^2 M + i w Z at the base) u =
-M 1, with consistent element masses, G* = G (1 - 2h^2 + 2 i h sqrt(1 - h^2))
and Z = rho_b sqrt(G*_b / rho_b). The input motion's spectrum is the
observed one divided by the top node's absolute transfer 1 - w^2 u_top; from
Nf to N/2 it is the observed one.

Run: python3 waveeditor/core/tests/scripts/pullback_reference.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "siteresponse",
                                "tests", "scripts"))
from column_math import base_impedance, complex_modulus, dft, frequency_count, solve  # noqa: E402

G_ACC = 9.80655
dt = 0.02
n = 40
N = 64
fmax = 20.0
H = 3.0
rho = [18.0 / G_ACC / 1000] * 2
vs = [80.0, 120.0]
h = [0.02, 0.02]
rho_b, vs_b, h_b = 20.0 / 1000 / G_ACC, 400.0, 0.02

record = [100.0 * math.cos(2 * math.pi * 3 * j * dt) * math.exp(-j / 10.0) for j in range(n)]
x = record + [0.0] * (N - n)


X = dft(x, -1, 1.0 / N)
nf = frequency_count(N, dt, fmax)

impedance = base_impedance(rho_b, vs_b, h_b)
mass = [[0.0] * 3 for _ in range(3)]
stiff = [[0j] * 3 for _ in range(3)]
for e in range(2):
    ge = complex_modulus(rho[e] * vs[e] ** 2, h[e]) / H
    for (i, j, s) in ((e, e, 1), (e, e + 1, -1), (e + 1, e, -1), (e + 1, e + 1, 1)):
        stiff[i][j] += s * ge
        mass[i][j] += rho[e] * H * (1 / 3 if i == j else 1 / 6)
load = [-sum(row) for row in mass]

A = [0j] * N
A[0] = X[0]
for k in range(1, N // 2 + 1):
    w = 2 * math.pi * k / (N * dt)
    if k < nf:
        d = [[stiff[i][j] - w * w * mass[i][j] + (1j * w * impedance if i == j == 2 else 0) for j in range(3)]
             for i in range(3)]
        top = solve(d, load)[0]
        A[k] = 0 if X[k] == 0 else X[k] / (1 - w * w * top)
    else:
        A[k] = X[k]
    if 2 * k != N:
        A[N - k] = A[k].conjugate()
wave = [v.real for v in dft(A, 1, 1.0)]

peak_n = max(range(n), key=lambda i: abs(wave[i]))
peak_all = max(range(N), key=lambda i: abs(wave[i]))
print("nf", nf)
print("peak over n: index %d value %.17g" % (peak_n, wave[peak_n]))
print("peak over N: index %d value %.17g" % (peak_all, wave[peak_all]))
print("last of n: %.17g" % wave[n - 1])
