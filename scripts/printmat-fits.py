#!/usr/bin/env python3
"""The fitted curves of the sample material sheet (examples/printmat).

Independent of the program: plain Python, no libraries. Prints the SR-N test
points (on SR = a*N^-b + c of each strain level, with a small scatter) and
their residual norms, and the constants alpha, beta and C as functions of the
strain level DA, each passing through the three fitted (a, b, c) of the SR-N
sets at DA 2, 5 and 10 %.

    python3 scripts/printmat-fits.py
"""
import math

# The SR-N sets: strain level DA (%) and the fitted a, b, c.
SETS = [(2, (0.25, 0.12, 0.05)), (5, (0.31, 0.145, 0.0625)), (10, (0.385, 0.17, 0.08125))]
CYCLES = (10, 20, 50, 100)
# The scatter of the test points about each curve, in thousandths of SR;
# the points are written with three decimals, as a laboratory reports them.
SCATTER = ((4, -2, 1, -3), (-2, 3, -1, 1), (5, -3, 2, -4))


def norm(values):
    return math.sqrt(sum(v * v for v in values))


def srn(p, n):
    a, b, c = p
    return a * n ** -b + c


print("SR-N test points (N, SR) and residual norms")
for (da, p), scatter in zip(SETS, SCATTER):
    points = [(n, round(srn(p, n) + d / 1000.0, 3)) for n, d in zip(CYCLES, scatter)]
    print("DA %g:" % da, ", ".join("(%d, %.3f)" % q for q in points),
          " residual %.6E" % norm([sr - srn(p, n) for n, sr in points]))

# A constant through three points with A + B (1 - exp(-(x / s)^q)), q given:
# the ratio of the two differences fixes s (bisection), then B and A follow.
X = [da for da, _ in SETS]


def through(y, q):
    r = (y[1] - y[0]) / (y[2] - y[1])
    e = lambda s: [1 - math.exp(-(x / s) ** q) for x in X]
    lo, hi = 0.05, 1e4
    for _ in range(200):
        mid = math.sqrt(lo * hi)
        v = e(mid)
        if (v[1] - v[0]) / (v[2] - v[1]) > r:
            lo = mid
        else:
            hi = mid
    v = e(lo)
    b = (y[2] - y[1]) / (v[2] - v[1])
    return y[0] - b * v[0], b, lo


def fixed(v):
    return float("%.6f" % v)


for k, name in enumerate(("alpha", "beta", "C")):
    y = [p[k] for _, p in SETS]
    if name == "alpha":
        # ExpGrow: p0 + p1 (1 - e^(-x/p2)) + p3 (1 - e^(-x/p4)), second term off.
        a, b, s = through(y, 1.0)
        params = [fixed(a), fixed(b), fixed(s), 0.0, 1.0]
        f = lambda x, p=params: p[0] + p[1] * (1 - math.exp(-x / p[2])) + p[3] * (1 - math.exp(-x / p[4]))
    elif name == "beta":
        # ExpGrow2: p0 + p1 (1 - e^(-(x/p2)^p3)) + p4 (1 - e^(-(x/p5)^p6)), second term off.
        a, b, s = through(y, 1.3)
        params = [fixed(a), fixed(b), fixed(s), 1.3, 0.0, 1.0, 1.0]
        f = lambda x, p=params: (p[0] + p[1] * (1 - math.exp(-(x / p[2]) ** p[3]))
                                 + p[4] * (1 - math.exp(-(x / p[5]) ** p[6])))
    else:
        # ExpPower: p0 + p1 e^(p2 x^p3), the same growth written as A + B - B e^(-(x/s)^q).
        a, b, s = through(y, 1.3)
        params = [fixed(a + b), fixed(-b), fixed(-s ** -1.3), 1.3]
        f = lambda x, p=params: p[0] + p[1] * math.exp(p[2] * x ** p[3])
    row = params + [0.0] * (8 - len(params))
    residual = norm([f(x) - v for x, v in zip(X, y)])
    print("%s: %.6E," % (name, residual) + ",".join("%.6f" % v for v in row),
          " at DA 0.5, 20, 100: %.4f %.4f %.4f" % (f(0.5), f(20), f(100)))
