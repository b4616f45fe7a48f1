/*
 * Detects AVX2 once, on the first call, and returns the stored answer afterwards, from glibc 2.33
 * or later or else the compiler's builtin.
 */
#include "CpuFeatures.h"

#include <cstddef>  // defines __GLIBC__ where it applies

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
#include <sys/platform/x86.h>
#define VANTREL_GLIBC_CPU_FEATURES 1
#endif

bool CpuHasAvx2()
{
#if defined(VANTREL_GLIBC_CPU_FEATURES)
    static const bool avx2 = CPU_FEATURE_ACTIVE(AVX2);
#else
    static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
    return avx2;
}
