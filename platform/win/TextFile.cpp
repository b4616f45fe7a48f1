#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <iconv.h>
#include <unistd.h>

namespace {

// One converter per thread and direction, opened on first use: iconv
// descriptors must not be shared between threads, and opening one for every
// line made reading a large host file slow.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Whether every byte is below 0x80: the bytes are tested a block at a time
// with no branch inside a block (so the compiler tests many at once), the
// search ending at the first block that holds another byte.
bool IsAscii(const char* in, size_t len)
{
    constexpr size_t kBlock = 256;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    size_t i = 0;
    for (; i + kBlock <= len; i += kBlock) {
        unsigned char any = 0;
        for (size_t k = 0; k < kBlock; ++k)
            any |= bytes[i + k];
        if (any & 0x80)
            return false;
    }
    unsigned char any = 0;
    for (; i < len; ++i)
        any |= bytes[i];
    return (any & 0x80) == 0;
}

// A byte that CP932 cannot decode is kept in the text as the unpaired low
// surrogate U+DC00 + byte (bytes 0x80 to 0xFF only: ASCII always decodes), and
// that surrogate is written back as the byte, so text read from a file and
// written again unedited keeps its bytes exactly.
constexpr unsigned short kEscapeBase = 0xDC00;

bool IsEscapedByte(unsigned short u) { return u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF; }

// Decoding: each undecodable byte becomes its escape. Encoding: an escape
// becomes its byte, any other unconvertible character the replacement.
// iconv writes straight into out (a QByteArray, or a QString for UTF-16),
// which starts at room units and grows only if they do not suffice: the text
// is converted in one go, with no buffer between and no copy after.
template <class Text>
void Convert(const Converter& conv, bool fromUtf16, const char* in, size_t inLen, size_t unitIn,
             const QByteArray& replacement, Text& out, qsizetype room)
{
    constexpr size_t kUnit = sizeof(*out.data());
    out.clear();
    if (inLen == 0 || !conv.Valid())
        return;
    iconv_t cd = conv.Get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // start from the initial state
    out.resize(std::max<qsizetype>(room, 16));
    size_t used = 0;  // bytes of out written
    const auto put = [&](const QByteArray& bytes) {
        while (used + static_cast<size_t>(bytes.size()) > static_cast<size_t>(out.size()) * kUnit)
            out.resize(out.size() * 2);
        std::memcpy(reinterpret_cast<char*>(out.data()) + used, bytes.constData(), static_cast<size_t>(bytes.size()));
        used += static_cast<size_t>(bytes.size());
    };
    char* src = const_cast<char*>(in);
    size_t srcLeft = inLen;
    while (srcLeft > 0) {
        char* dst = reinterpret_cast<char*>(out.data()) + used;
        size_t dstLeft = static_cast<size_t>(out.size()) * kUnit - used;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = static_cast<size_t>(dst - reinterpret_cast<char*>(out.data()));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL: skip one unit of input and put its escape or
            // the replacement.
            size_t skip = unitIn;
            QByteArray escape = replacement;
            if (fromUtf16 && srcLeft >= 2) {
                // A surrogate pair is one character of two UTF-16 units.
                unsigned char lo = static_cast<unsigned char>(src[0]);
                unsigned char hi = static_cast<unsigned char>(src[1]);
                unsigned short u = static_cast<unsigned short>(lo | (hi << 8));
                const unsigned short next =
                    srcLeft >= 4 ? static_cast<unsigned short>(static_cast<unsigned char>(src[2]) |
                                                               (static_cast<unsigned char>(src[3]) << 8))
                                 : 0;
                if (u >= 0xD800 && u <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
                    skip = 4;
                else if (IsEscapedByte(u))
                    escape = QByteArray(1, static_cast<char>(u - kEscapeBase));
            } else if (!fromUtf16 && srcLeft >= 1) {
                const unsigned short u = kEscapeBase + static_cast<unsigned char>(src[0]);
                escape = QByteArray(1, static_cast<char>(u & 0xFF));
                escape.append(static_cast<char>(u >> 8));
            }
            if (skip > srcLeft)
                skip = srcLeft;
            src += skip;
            srcLeft -= skip;
            put(escape);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    out.resize(static_cast<qsizetype>(used / kUnit));
}

} // namespace

// CP932 is ASCII below 0x80, so lines of plain ASCII (most of the host's
// files) need no conversion.
QByteArray EncodeCp932(const QString& text)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    bool ascii = true;
    for (qsizetype i = 0; i < text.size() && ascii; ++i)
        ascii = units[i] < 0x80;
    if (ascii)
        return text.toLatin1();
    thread_local const Converter conv("CP932", "UTF-16LE");
    // At most two bytes a UTF-16 unit.
    QByteArray out;
    Convert(conv, true, reinterpret_cast<const char*>(text.utf16()), static_cast<size_t>(text.size()) * 2, 2,
            QByteArray("?"), out, text.size() * 2);
    return out;
}

QString DecodeCp932(const QByteArray& bytes)
{
    if (IsAscii(bytes.constData(), static_cast<size_t>(bytes.size())))
        return QString::fromLatin1(bytes);
    thread_local const Converter conv("UTF-16LE", "CP932");
    // At most one UTF-16 unit a byte: a character of one or two bytes is one
    // unit, an undecodable byte its escape.
    QString out;
    Convert(conv, false, bytes.constData(), static_cast<size_t>(bytes.size()), 1, QByteArray(), out, bytes.size());
    return out;
}

bool FileExists(const QString& path)
{
    return QFileInfo::exists(path);
}

CTextFile::~CTextFile()
{
    if (m_file) {
        // A replace that was never closed properly must not clobber the target.
        std::fclose(m_file);
        m_file = nullptr;
        if (m_mode == modeReplace)
            QFile::remove(m_tempPath);
    }
}

bool CTextFile::Open(const QString& path, OpenMode mode)
{
    if (m_file)
        Close();
    m_path = path;
    m_mode = mode;
    m_failed = false;
    m_linesRead = 0;
    const QByteArray native = QFile::encodeName(path);
    switch (mode) {
    case modeRead:
        m_file = std::fopen(native.constData(), "rb");
        break;
    case modeWrite:
        m_file = std::fopen(native.constData(), "wb");
        break;
    case modeRecreate:
        ::unlink(native.constData());  // fails harmlessly on a folder or when there is none
        m_file = std::fopen(native.constData(), "wb");
        break;
    case modeAppend:
        m_file = std::fopen(native.constData(), "ab");
        break;
    case modeReplace: {
        QFileInfo fi(path);
        if (fi.exists() && !fi.isFile())
            return false;
        m_tempPath = path + QStringLiteral(".part%1").arg(::getpid());
        m_file = std::fopen(QFile::encodeName(m_tempPath).constData(), "wb");
        break;
    }
    }
    return m_file != nullptr;
}

bool CTextFile::ReadString(QString& line)
{
    line.clear();
    if (!m_file || m_mode != modeRead)
        return false;
    // One call per line however long it is: a line of megabytes costs what
    // reading its bytes costs.
    char* buffer = nullptr;
    size_t capacity = 0;
    const ssize_t n = ::getline(&buffer, &capacity, m_file);
    if (n <= 0) {
        std::free(buffer);
        return false;
    }
    ++m_linesRead;
    qsizetype length = n;
    if (buffer[length - 1] == '\n') {
        --length;
        if (length > 0 && buffer[length - 1] == '\r')
            --length;
    }
    line = DecodeCp932(QByteArray::fromRawData(buffer, length));
    std::free(buffer);
    return true;
}

void CTextFile::WriteString(const QString& text)
{
    if (!m_file || m_mode == modeRead) {
        m_failed = true;
        return;
    }
    QByteArray bytes = EncodeCp932(text);
    bytes.replace("\n", "\r\n");
    if (!bytes.isEmpty() &&
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_file) !=
            static_cast<size_t>(bytes.size()))
        m_failed = true;
}

bool CTextFile::Close()
{
    if (!m_file)
        return false;
    bool ok = !m_failed;
    if (m_mode != modeRead && std::fflush(m_file) != 0)
        ok = false;
    if (std::fclose(m_file) != 0)
        ok = false;
    m_file = nullptr;
    if (m_mode == modeReplace) {
        const QByteArray from = QFile::encodeName(m_tempPath);
        if (ok && std::rename(from.constData(), QFile::encodeName(m_path).constData()) != 0)
            ok = false;
        if (!ok)
            QFile::remove(m_tempPath);
    }
    m_failed = !ok;
    return ok;
}
