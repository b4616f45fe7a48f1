#pragma once
// The explanation pictures of the reference dialogs, painted at run time so
// that they stay crisp and read in the window's language (1041 Japanese,
// anything else English):
//   143  550 x 503  the apparent friction angle against DA strain: the
//                   strength-reduction curve, its straight-line form and
//                   the soil models of the strain fitting window
//   144  430 x 430  the SR-N relation SR = α(DA)·N^(-β(DA)) + C(DA) with
//                   example curves for several strain levels
//   148  630 x 260  the four forms of the liquefaction-constant fits
//   205  600 x 600  the outcrop base of a wave pulled back to the analysis base
//   207  620 x 400  the response ratio of the 1-D analysis corrected for the
//                   2-D shape of the embankment
//   208  620 x 400  the simple response-ratio rule (natural frequency f0)
//   209  620 x 400  the soil column taken on the embankment axis
#include <QImage>

namespace RefPicture {
constexpr unsigned kStrainFormulas = 143;
constexpr unsigned kSrnRelation = 144;
constexpr unsigned kLiquefactionFunctions = 148;
constexpr unsigned kOutcropBase = 205;
constexpr unsigned kRatioCorrection = 207;
constexpr unsigned kSimpleRatio = 208;
constexpr unsigned kSoilColumn = 209;
} // namespace RefPicture

// The picture of that id at its size; a null image for an unknown id.
QImage PaintRefPicture(unsigned id, unsigned lcid);
// Its size in pixels; an empty size for an unknown id.
QSize RefPictureSize(unsigned id);
