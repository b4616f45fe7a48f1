// Damaged host files: every fixture cut at each byte and with each byte
// replaced must leave every reader returning (true or false), never crashing
// or hanging.
#include "HostDataTestUtil.h"
#include "KoLayerCol.h"
#include "KoNodeCol.h"
#include "KoPrint.h"
#include "KoPrjSetting.h"
#include "KoSdParameter.h"
#include "KoSlipCol.h"
#include "KoSoilCol.h"
#include "KoSrnParamCol.h"
#include "KoSrnParameter.h"
#include "KoSurface.h"
#include "KoWater.h"
#include "KoProject.h"
#include "KoSliceQuant.h"
#include "LayerColor.h"

#include <functional>

namespace {

using ReadChain = std::function<void(CTextFile&)>;

template <class... T>
ReadChain Chain()
{
    return [](CTextFile& f) {
        // Each reader goes on from where the one before stopped, as the
        // project read does; their results do not matter here.
        ((void)T().Read(f), ...);
    };
}

struct FixtureReaders {
    const char* file;
    ReadChain read;
};

const FixtureReaders kFixtures[] = {
    {"print.txt", Chain<clsKoPrint>()},
    {"projectsetting.txt", Chain<clsKoPrjSetting>()},
    {"crosssection.txt", Chain<clsKoNodeCol, clsKoLayerCol, clsKoSoilCol, clsKoWater, clsKoSurface>()},
    {"layercolor.txt", Chain<clsLayerColor>()},
    {"slipcol.txt", Chain<clsKoSlipCol>()},
    {"sdparamcol.txt", Chain<clsKoSdParamCol>()},
    {"srnparamcol.txt", Chain<clsKoSrnParamCol>()},
};

// Characters that change the structure of a line the most.
const char kReplacements[] = {'\n', ',', ' ', '9', '-', '[', 'x', '\0'};

void ReadDamaged(const ScratchFiles& scratch, const QByteArray& bytes, const ReadChain& read)
{
    const QString path = scratch.Path(QStringLiteral("damaged.txt"));
    ASSERT_TRUE(WriteBytes(path, bytes));
    CTextFile f;
    ASSERT_TRUE(f.Open(path, CTextFile::modeRead));
    read(f);
}

TEST(RobustnessTest, TruncatedAndCorruptedFixtures)
{
    ScratchFiles scratch;
    for (const FixtureReaders& fx : kFixtures) {
        SCOPED_TRACE(fx.file);
        const QByteArray original = ReadBytes(FixturePath(QString::fromLatin1(fx.file)));
        ASSERT_FALSE(original.isEmpty());
        for (qsizetype cut = 0; cut < original.size(); ++cut)
            ReadDamaged(scratch, original.left(cut), fx.read);
        for (qsizetype pos = 0; pos < original.size(); ++pos) {
            QByteArray damaged = original;
            damaged[pos] = kReplacements[pos % sizeof kReplacements];
            ReadDamaged(scratch, damaged, fx.read);
        }
    }
}

// The larger files: cut at every line end and at bytes through the file, and
// corrupted at every stride-th byte; the response data is also recalculated,
// damaged or not.
TEST(RobustnessTest, DamagedProjectAndResponseData)
{
    auto project = [](CTextFile& f) {
        clsKoProject p;
        p.Read(f);
    };
    auto responseData = [](CTextFile& f) {
        clsKoResData r;
        r.Read(f);
        r.Recalculate(0);
        std::vector<SoilColumnSegment> column;
        r.BuildSoilColumn(column);
    };
    struct Large {
        QString path;
        ReadChain read;
        int stride;
    } files[] = {
        {QStringLiteral(VANTREL_EXAMPLES_DIR "/print/temp.txt"), project, 61},
        {FixturePath(QStringLiteral("resdata.txt")), responseData, 19},
    };
    ScratchFiles scratch;
    for (const Large& fx : files) {
        SCOPED_TRACE(fx.path.toStdString());
        const QByteArray original = ReadBytes(fx.path);
        ASSERT_FALSE(original.isEmpty());
        for (qsizetype cut = 0; cut < original.size(); ++cut) {
            if (original[cut] == '\n' || cut % fx.stride == 0)
                ReadDamaged(scratch, original.left(cut), fx.read);
        }
        for (qsizetype pos = 0; pos < original.size(); pos += fx.stride) {
            QByteArray damaged = original;
            damaged[pos] = kReplacements[(pos / fx.stride) % sizeof kReplacements];
            ReadDamaged(scratch, damaged, fx.read);
        }
    }
}

TEST(RobustnessTest, DamagedSliceQuantities)
{
    const QByteArray original = ReadBytes(FixturePath(QStringLiteral("slicequant.txt")));
    ScratchFiles scratch;
    const QString path = scratch.Path(QStringLiteral("slices.txt"));
    for (qsizetype pos = 0; pos < original.size(); ++pos) {
        for (const QByteArray& damaged : {original.left(pos), QByteArray(original).replace(pos, 1, "9")}) {
            ASSERT_TRUE(WriteBytes(path, damaged));
            clsKoSliceQuant q;
            if (q.Open(path)) {
                for (int n = 0; n <= 4; ++n)
                    q.ReadSlice(n);
            }
        }
    }
}

} // namespace
