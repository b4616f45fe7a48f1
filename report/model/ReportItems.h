#pragma once
// The host's report items: switch k of the "[Print]" section (clsKoPrint)
// turns item k of the analysis report on. Both writers of the report, the
// page builder (CPrintReport) and the Word export (CReportWord), test the
// switches by these names. Each item carries its title in the table of
// contents (ContentsTitle) as its comment; the items without a title say what
// they stand for.
#include "KoPrint.h"

#include <algorithm>
#include <span>

enum ReportItem : int {
    kItemCover = 0,               // the cover page
    kItemContents = 1,            // the table of contents
    kItemInputData = 2,           // 入力データ
    kItemAnalysisKind = 3,        // 解析種別
    kItemTerrainModel = 4,        // 地形モデル
    kItemModelFigure = 5,         // モデル図
    kItemSoilConstants = 6,       // 土質定数
    kItemModelNodes = 7,          // モデル節点
    kItemLayerShapes = 8,         // 地層形状
    kItemWaterLines = 9,          // 水位線
    kItemConditions = 10,         // 解析条件
    kItemSearchKind = 11,         // 探索種類
    kItemSurfacePoints = 12,      // 地形(地表)構成点
    kItemSearchConditions = 13,   // 円弧すべり探索条件
    kItemDamageSoftening = 14,    // 損傷依存軟化
    kItemSofteningTables = 15,    // the tables (1) to (5) of the damage-dependent softening
    kItemFittingParameters = 16,  // the table (6): the fitted curves of the softening soils
    kItemCalculationSettings = 17,  // 計算設定
    kItemFemData = 18,              // FEMデータ
    kItemSettingRatio = 19,         // 応答倍率 (of the calculation settings)
    kItemSettingInputWave = 20,     // 入力波形
    kItemSettingRatioTable = 21,    // 応答倍率 (its table)
    kItemDetailSettings = 22,       // 詳細設定
    kItemZeroCross = 23,            // ゼロクロス設定
    kItemResults = 24,              // 解析結果
    kItemInitialCircle = 25,        // 初期円弧すべり
    kItemInitialSearch = 26,        // 探索結果
    kItemInitialStability = 27,     // 安定計算結果
    kItemInitialMinFs = 28,         // 詳細結果(最小安全率円弧)
    kItemInitialMinKhy = 29,        // 詳細結果(最小降伏震度円弧)
    kItemDisplacementCircle = 30,   // 最大変位量の円弧すべり
    kItemDisplacementSearch = 31,   // 探索結果
    kItemDisplacementResults = 32,  // 計算結果
    kItemDisplacementInitial = 33,  // 詳細結果(初期時)
    kItemDisplacementDetail = 34,   // 詳細結果
    kItemSliceQuantities = 35,      // スライス諸量
    kItemFigures = 36,              // 結果図
    kItemCircleFigures = 37,        // 円弧すべり
    kItemInitialCircleFigures = 38,     // 初期円弧すべり
    kItemMinFsCircleFigure = 39,        // 最小安全率円弧
    kItemMinKhyCircleFigure = 40,       // 最小降伏震度円弧
    kItemInitialSearchFigure = 41,      // 探索結果(初期探索)
    kItemCriticalCircleFigures = 42,    // 臨界円弧すべり
    kItemMaxDisplacementInitial = 43,   // 最大変位円弧(t=0)
    kItemMaxDisplacementSlip = 44,      // 最大変位円弧(t=tslip)
    kItemShortestSlipInitial = 45,      // 最短すべり瞬間円弧(t=0)
    kItemShortestSlipSlip = 46,         // 最短すべり瞬間円弧(t=tslip)
    kItemResearchFigure = 47,           // 探索結果(再探索後)
    kItemAverageAcceleration = 48,      // 土塊すべりの平均応答加速度
    kItemContours = 49,                 // コンター図
    kItemDamageContour = 50,            // 損傷度コンター
    kItemStrainContour = 51,            // 両振幅ひずみコンター
    kItemFrictionContour = 52,          // 見掛け摩擦角コンター
    kItemStrengthContour = 53,          // 抵抗せん断強度コンター
    kItemDisplacements = 54,            // 変位量
    kItemDetails = 55,                  // 解析詳細
    kItemInitialCircleDetails = 56,     // 初期円弧すべり
    kItemDisplacementCircleDetails = 57,  // 最大変位量の円弧すべり
    kItemSearchDetails = 58,              // 探索明細
    kItemDisplacementHistory = 59,        // 変位量時刻歴
    kItemSliceHistory = 60,               // スライス諸量の時刻歴
    kItemSimpleRatioDetails = 61,         // 応答倍率詳細 (the simple method)
    kItemSimpleSeismicWave = 62,          // 地震波形
    kItemSimplePosition = 63,             // 計算位置と断面
    kItemCrestBaseRatio = 64,             // 天端･底面応答倍率
    kItemSimpleRatio = 65,                // 応答倍率
    kItemOneDimRatioDetails = 66,         // 応答倍率詳細 (the one-dimensional analysis)
    kItemOneDimPosition = 67,             // 計算位置と断面
    kItemSoilData = 68,                   // 土質データ
    kItemSoilLayers2D = 69,               // 地層構成(二次元)
    kItemSoilColumn = 70,                 // 提体軸上の一次元地層構成モデル
    kItemOneDimConditions = 71,           // 解析条件
    kItemOneDimSeismicWave = 72,          // 地震波形
    kItemOneDimAnalysisConditions = 73,   // 解析条件
    kItemAnalysisWave = 74,               // 解析波形
    kItemAnalysisWaveSettings = 75,       // 解析波形の設定
    kItemPulledBackWave = 76,             // 引き戻し波形
    kItemOneDimRatio = 77,                // 応答倍率
    kItemScaledWaves = 78,                // 入力波に応答倍率をかけた加速度波形
    kItemCrestWave = 79,                  // 天端
    kItemBaseWave = 80,                   // 底面
    kItemAnalysisBaseWave = 81,           // 解析基盤
};

// The items whose pages a chapter holds, or that come before it: a chapter is
// laid out (and breaks its page) when any of its list is on.
// The input data, after the analysis kind.
inline constexpr ReportItem kInputDataItems[] = {kItemAnalysisKind, kItemTerrainModel, kItemModelFigure,
                                                 kItemSoilConstants, kItemModelNodes, kItemLayerShapes,
                                                 kItemWaterLines};
// The analysis conditions.
inline constexpr ReportItem kConditionItems[] = {kItemSearchKind,      kItemSurfacePoints,     kItemSearchConditions,
                                                 kItemDamageSoftening, kItemSofteningTables, kItemFittingParameters};
// The calculation settings.
inline constexpr ReportItem kCalculationSettingItems[] = {kItemFemData,       kItemSettingRatio,
                                                          kItemSettingInputWave, kItemSettingRatioTable,
                                                          kItemDetailSettings, kItemZeroCross};
// The input data's items with pages of their own, which the conditions follow
// on a new page.
inline constexpr ReportItem kItemsBeforeConditions[] = {kItemAnalysisKind, kItemTerrainModel, kItemSoilConstants,
                                                        kItemModelNodes,   kItemLayerShapes,  kItemWaterLines};
// Those and the conditions', which the calculation settings follow on a new page.
inline constexpr ReportItem kItemsBeforeCalculationSettings[] = {
    kItemAnalysisKind, kItemTerrainModel,     kItemSoilConstants,   kItemModelNodes,
    kItemLayerShapes,  kItemWaterLines,       kItemSearchKind,      kItemSurfacePoints,
    kItemSearchConditions, kItemDamageSoftening, kItemSofteningTables, kItemFittingParameters};
// The result figures.
inline constexpr ReportItem kFigureItems[] = {kItemCircleFigures,       kItemInitialCircleFigures, kItemInitialSearchFigure,
                                              kItemResearchFigure,      kItemAverageAcceleration,  kItemContours,
                                              kItemDamageContour,       kItemStrainContour,        kItemFrictionContour,
                                              kItemStrengthContour,     kItemDisplacements};

// Whether any item of items is on.
inline bool AnyItemOn(const clsKoPrint& print, std::span<const ReportItem> items)
{
    return std::any_of(items.begin(), items.end(), [&](ReportItem item) { return print.IsSelected(item); });
}
