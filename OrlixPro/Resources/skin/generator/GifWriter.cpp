/*
 * Encodes a list of same-sized images as a looping animated GIF. Every frame is converted to
 * ARGB32, one shared 256-entry palette is built from all frames, and each pixel is mapped to its
 * nearest palette index. write assembles the whole file in a QByteArray and opens the target file
 * only afterwards. The byte array holds the header, the global colour table and the loop
 * extension, then for each frame a graphic control block, an image descriptor and LZW data.
 * lzwEncode hands codes of growing width to CodeStream, which packs them into length-prefixed
 * sub-blocks. Index 0 is reserved as the transparent entry by both buildPalette and nearest.
 */
#include "GifWriter.h"

#include <QFile>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

// Palette index reserved for transparent pixels; buildPalette puts a placeholder colour there, and
// nearest never picks it for opaque pixels.
const int kTransparent = 0;

// Packs variable-width codes least significant bit first into sub-blocks of at most 255 bytes.
class CodeStream
{
public:
    explicit CodeStream(QByteArray &out)
        : m_out(out)
    {
    }

    // Places width bits above the m_count bits already waiting and emits every whole byte. For
    // example, from an empty buffer put(256, 9) emits 0x00 and keeps the ninth bit for the next
    // code.
    void put(int code, int width)
    {
        m_bits |= static_cast<quint32>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            pushByte(static_cast<char>(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        // Pads the last partial byte with zero bits.
        if (m_count > 0) {
            pushByte(static_cast<char>(m_bits & 0xff));
        }
        flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void pushByte(char b)
    {
        m_block.append(b);
        // Each sub-block is prefixed by a single length byte, so it cannot exceed 255 bytes.
        if (m_block.size() == 255) {
            flushBlock();
        }
    }

    void flushBlock()
    {
        if (m_block.isEmpty()) {
            return;
        }
        m_out.append(static_cast<char>(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void lzwEncode(const QVector<quint8> &pixels, QByteArray &out)
{
    const int minCodeSize = 8;
    const int clearCode = 1 << minCodeSize;
    out.append(static_cast<char>(minCodeSize));
    CodeStream stream(out);

    // next[code][byte] is the code of the string "code followed by byte", 0 when not yet known.
    std::vector<std::array<quint16, 256>> next(4096);
    auto resetTable = [&next] {
        for (auto &row : next) {
            row.fill(0);
        }
    };
    int codeSize = minCodeSize + 1;
    int maxCode = clearCode + 1;
    stream.put(clearCode, codeSize);

    // current is the code of the longest string matched so far, or -1 until the first pixel
    // arrives.
    int current = -1;
    for (quint8 value : pixels) {
        if (current < 0) {
            current = value;
            continue;
        }
        const quint16 known = next[current][value];
        // Zero can mean "unknown" because every learned code is above clearCode + 1.
        if (known != 0) {
            current = known;
            continue;
        }
        // The longest known string ends here. Its code is emitted, that string plus value becomes
        // the next code, and matching restarts from value.
        stream.put(current, codeSize);
        next[current][value] = static_cast<quint16>(++maxCode);
        // The width grows once the newest code needs another bit. For example, at width 9, after
        // code 512 is assigned, later codes are written with 10 bits.
        if (maxCode >= (1 << codeSize)) {
            ++codeSize;
        }
        // At 4095 the 12-bit code space is full, so a clear code is emitted and a fresh table
        // starts again at width 9.
        if (maxCode == 4095) {
            stream.put(clearCode, codeSize);
            resetTable();
            maxCode = clearCode + 1;
            codeSize = minCodeSize + 1;
        }
        current = value;
    }
    if (current >= 0) {
        stream.put(current, codeSize);
    }
    // clearCode + 1 is the end-of-information code.
    stream.put(clearCode + 1, codeSize);
    stream.finish();
}

// Keeps the top 5 bits of each channel, so colours that differ only in their low bits share a
// bucket. For example, red 200 gives 25, placed in bits 10 to 14.
quint32 quantKey(QRgb c)
{
    return (static_cast<quint32>(qRed(c) >> 3) << 10) | (static_cast<quint32>(qGreen(c) >> 3) << 5)
        | static_cast<quint32>(qBlue(c) >> 3);
}

QVector<QRgb> buildPalette(const QList<QImage> &frames)
{
    QHash<quint32, int> counts;
    QHash<quint32, QRgb> sample;
    for (const QImage &frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                // Pixels with alpha below 128 become transparent later, so they take no palette
                // slot.
                if (qAlpha(line[x]) < 128) {
                    continue;
                }
                const quint32 key = quantKey(line[x]);
                counts[key] += 1;
                // The last pixel seen in a bucket stands for the whole bucket.
                sample.insert(key, line[x]);
            }
        }
    }
    QVector<QPair<int, quint32>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        byCount.append({it.value(), it.key()});
    }
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        // Most frequent first; equal counts are ordered by key, so the palette does not depend on
        // hash order.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> palette{qRgb(255, 255, 255)}; // entry 0: transparent
    for (const auto &entry : byCount) {
        // Stops at 255 colours because entry 0 is already taken.
        if (palette.size() == 256) {
            break;
        }
        palette.append(sample.value(entry.second) | 0xff000000u);
    }
    // The colour table is always written with 256 entries, so unused slots are padded with black.
    while (palette.size() < 256) {
        palette.append(qRgb(0, 0, 0));
    }
    return palette;
}

quint8 nearest(const QVector<QRgb> &palette, QRgb c, QHash<QRgb, quint8> &cache)
{
    if (qAlpha(c) < 128) {
        return kTransparent;
    }
    const QRgb opaque = c | 0xff000000u;
    const auto hit = cache.constFind(opaque);
    if (hit != cache.constEnd()) {
        return hit.value();
    }
    // The search starts at 1 so an opaque pixel never maps to the transparent entry.
    int best = 1;
    int bestDistance = INT_MAX;
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(opaque);
        const int dg = qGreen(palette[i]) - qGreen(opaque);
        const int db = qBlue(palette[i]) - qBlue(opaque);
        // Squared differences are weighted 3, 4 and 2 for red, green and blue. For example, entry
        // (40, 0, 0) against pixel (44, 2, 0) scores 16*3 + 4*4 = 64.
        const int distance = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // The cache is shared across all frames and keyed on the opaque colour, so each distinct
    // colour is searched only once.
    cache.insert(opaque, static_cast<quint8>(best));
    return static_cast<quint8>(best);
}

// Writes value as two bytes, low byte first; 300 gives 0x2c then 0x01.
void appendWord(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

} // namespace

bool GifWriter::write(const QString &path, const QList<QImage> &frames, int delayMs, QString *error)
{
    if (frames.isEmpty()) {
        if (error) {
            *error = QStringLiteral("no frames");
        }
        return false;
    }
    QList<QImage> argb;
    for (const QImage &frame : frames) {
        // Converting once gives every later scan line a known 32-bit pixel layout.
        argb.append(frame.convertToFormat(QImage::Format_ARGB32));
    }
    // The first frame fixes the canvas size; the frame loop checks every frame against it.
    const int width = argb.first().width();
    const int height = argb.first().height();
    const QVector<QRgb> palette = buildPalette(argb);

    QByteArray out("GIF89a");
    appendWord(out, width);
    appendWord(out, height);
    out.append(static_cast<char>(0xf7)); // global colour table of 256 entries, 8 bits per primary
    out.append('\0');                    // background colour index
    out.append('\0');                    // no aspect ratio
    for (QRgb c : palette) {
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    // Application extension: loop forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    appendWord(out, 0);
    out.append('\0');

    QHash<QRgb, quint8> cache;
    // The delay is counted in hundredths of a second, with a floor of 2: 100 ms gives 10, and 15
    // ms gives 2.
    const int delay = qMax(2, delayMs / 10);
    for (const QImage &frame : argb) {
        // A mismatch returns before the file is opened, so nothing is written to path.
        if (frame.size() != QSize(width, height)) {
            if (error) {
                *error = QStringLiteral("frames differ in size");
            }
            return false;
        }
        // Graphic control: restore to background after each frame, transparent index 0.
        out.append("\x21\xf9\x04\x09", 4);
        appendWord(out, delay);
        out.append(static_cast<char>(kTransparent));
        out.append('\0');
        // Image descriptor covering the whole canvas, no local colour table.
        out.append('\x2c');
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, width);
        appendWord(out, height);
        out.append('\0');
        QVector<quint8> indexes;
        indexes.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                indexes.append(nearest(palette, line[x], cache));
            }
        }
        lzwEncode(indexes, out);
    }
    out.append('\x3b');

    // The file is opened only once the whole image is in memory. An open failure, a short write or
    // a failed flush reports the file's error string.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}
