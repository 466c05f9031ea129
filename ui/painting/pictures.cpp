#include "ui/painting/pictures.h"

#include <cstdint>

#include <QResource>
#include <QtEndian>

namespace vellmar::ui {

namespace {

// The built-in pictures are a few dozen pixels wide; this only keeps a
// damaged header from asking for a huge image.
constexpr std::int64_t kMaxSide = 4096;

std::uint32_t U16(QByteArrayView b, qsizetype at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8;
}

std::uint32_t U32(QByteArrayView b, qsizetype at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

}  // namespace

// Start-up decodes 30 of these. Qt's reader costs several times as much per
// picture, most of it in finding a handler; this reads the few layouts the
// pictures have, straight from the resource's memory, and applies the
// see-through colour in the same pass.
QImage DecodeBitmap(QByteArrayView file, SeeThrough seeThrough)
{
    constexpr qsizetype kFileHeader = 14;
    constexpr qsizetype kInfoHeader = 40;
    if (file.size() < kFileHeader + kInfoHeader || file[0] != 'B' || file[1] != 'M') return {};
    const std::int64_t pixelsAt = U32(file, 10);
    const std::uint32_t infoSize = U32(file, 14);
    const auto width = static_cast<std::int32_t>(U32(file, 18));
    const auto rawHeight = static_cast<std::int32_t>(U32(file, 22));
    const std::uint32_t planes = U16(file, 26);
    const std::uint32_t bits = U16(file, 28);
    const std::uint32_t compression = U32(file, 30);
    const std::uint32_t coloursUsed = U32(file, 46);
    if (infoSize < kInfoHeader || planes != 1) return {};
    // 32 bits only with an alpha channel: blue, green, red and alpha bytes
    // by the masks of a version 3 or later header, which follow the first 40
    // bytes.
    constexpr std::uint32_t kBitFields = 3;
    const bool alpha = bits == 32;
    if (alpha) {
        constexpr qsizetype kMasksAt = kFileHeader + kInfoHeader;
        if (compression != kBitFields || infoSize < kInfoHeader + 16 || file.size() < kMasksAt + 16) return {};
        if (U32(file, kMasksAt) != 0x00ff0000u || U32(file, kMasksAt + 4) != 0x0000ff00u ||
            U32(file, kMasksAt + 8) != 0x000000ffu || U32(file, kMasksAt + 12) != 0xff000000u)
            return {};
    } else if (compression != 0 || (bits != 4 && bits != 8 && bits != 24)) {
        return {};
    }
    const bool bottomUp = rawHeight > 0;
    const std::int64_t height = bottomUp ? rawHeight : -static_cast<std::int64_t>(rawHeight);
    if (width <= 0 || width > kMaxSide || height <= 0 || height > kMaxSide) return {};

    // Palette entries are blue, green, red and a spare byte.
    const std::int64_t paletteAt = kFileHeader + std::int64_t{infoSize};
    const std::int64_t colours = bits >= 24 ? 0 : coloursUsed != 0 ? coloursUsed : 1 << bits;
    if (bits < 24 && colours > std::int64_t{1} << bits) return {};
    const std::int64_t stride = (std::int64_t{width} * bits + 31) / 32 * 4;
    if (pixelsAt < paletteAt + 4 * colours || pixelsAt + stride * height > file.size()) return {};

    const auto bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const auto row = [&](std::int64_t y) {
        return bytes + pixelsAt + (bottomUp ? height - 1 - y : y) * stride;
    };
    const auto rgb = [](const std::uint8_t* p) { return qRgb(p[2], p[1], p[0]); };

    // Every colour index must lie inside the palette.
    QRgb palette[256];
    for (std::int64_t i = 0; i < colours; ++i) palette[i] = rgb(bytes + paletteAt + 4 * i);
    const auto index = [&](const std::uint8_t* r, int x) -> std::uint32_t {
        if (bits == 8) return r[x];
        return x % 2 ? r[x / 2] & 0x0fu : r[x / 2] >> 4u;
    };
    if (bits < 24) {
        for (std::int64_t y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (index(row(y), x) >= colours) return {};
    }

    QImage image(width, static_cast<int>(height),
                 alpha || seeThrough == SeeThrough::LowerLeftColour ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    if (image.isNull()) return {};
    // One loop per depth, so the per-pixel work is just the lookup. Opaque
    // pixels never equal 0, the key of a picture without see-through pixels.
    const auto fill = [&](auto colourOf) {
        const QRgb key = seeThrough == SeeThrough::LowerLeftColour ? colourOf(row(height - 1), 0) : 0;
        uchar* const first = image.bits();
        const qsizetype outStride = image.bytesPerLine();
        for (std::int64_t y = 0; y < height; ++y) {
            const std::uint8_t* in = row(y);
            auto* out = reinterpret_cast<QRgb*>(first + y * outStride);
            for (int x = 0; x < width; ++x) {
                const QRgb c = colourOf(in, x);
                out[x] = c == key ? 0 : c;
            }
        }
    };
    if (alpha)
        fill([](const std::uint8_t* r, int x) {
            const std::uint8_t* p = r + 4 * x;
            return qPremultiply(qRgba(p[2], p[1], p[0], p[3]));
        });
    else if (bits == 24)
        fill([&](const std::uint8_t* r, int x) {
            // Blue, green and red are the low three bytes of a little-endian
            // load; a row's last pixel is read by bytes, since a fourth byte
            // may lie past the file.
            const std::uint8_t* p = r + 3 * x;
            if (x + 1 == width) return rgb(p);
            return 0xff000000u | (qFromLittleEndian<std::uint32_t>(p) & 0x00ffffffu);
        });
    else
        fill([&](const std::uint8_t* r, int x) { return palette[index(r, x)]; });
    return image;
}

QImage Picture(QStringView name, SeeThrough seeThrough)
{
    // Stored uncompressed, so this is the program's own memory, not a copy.
    const QByteArray bytes =
        QResource(QStringLiteral(":/pictures/").append(name)).uncompressedData();
    return DecodeBitmap(bytes, seeThrough);
}

}  // namespace vellmar::ui
