#pragma once
// The world windows of the response-wave figures, before margins and aspect:
// what the section figures map to their frame.
//   ResponseRatioWindow  x from the calculation position over 2.8 times the
//       height (1.0 when that is below 0.01), y from the base (the simple
//       method, and the one-dimensional method without ratio rows) or the
//       lowest ratio row up to the crest.
//   ObservationWindow    the soil column from the bottom of its last segment
//       to the top of its first, x from 0 over 1.1 times its height; without
//       segments the embankment from base to crest.
#include "KoResData.h"
#include "ValueRect.h"

#include <vector>

ValueRect ResponseRatioWindow(const clsKoResWave& wave, bool simpleMethod);
ValueRect ObservationWindow(const std::vector<SoilColumnSegment>& segments, const clsKoResWave& wave);
