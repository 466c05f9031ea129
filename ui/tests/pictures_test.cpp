#include <cstdint>

#include <QDirIterator>
#include <QPainter>
#include <QResource>
#include <QtTest>

#include "ui/painting/drawing.h"
#include "ui/painting/pictures.h"
#include "ui/painting/scaled_picture.h"

using namespace vellmar::ui;

namespace {

// A 24-bit bitmap file with the given header fields; `pixels` are the rows
// as stored (padding included), `cut` bytes are dropped from the end.
struct BitmapFields {
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t pixelsAt = 0;  // 0: right after the palette
    QByteArray palette;          // blue, green, red, spare per colour
    std::uint32_t coloursUsed = 0;
    QByteArray signature = "BM";
    int cut = 0;
};

// Little-endian, two or four bytes.
void Put(QByteArray& b, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

QByteArray Bitmap(const BitmapFields& s, const QByteArray& pixels)
{
    const auto pixelsAt = s.pixelsAt ? s.pixelsAt : static_cast<std::uint32_t>(54 + s.palette.size());
    QByteArray b = s.signature;
    Put(b, static_cast<std::uint32_t>(pixelsAt + pixels.size()), 4);
    Put(b, 0, 4);
    Put(b, pixelsAt, 4);
    Put(b, 40, 4);
    Put(b, static_cast<std::uint32_t>(s.width), 4);
    Put(b, static_cast<std::uint32_t>(s.height), 4);
    Put(b, 1, 2);
    Put(b, s.bits, 2);
    Put(b, s.compression, 4);
    b.append(QByteArray(4 * 3, '\0'));  // image size, resolution
    Put(b, s.coloursUsed, 4);
    Put(b, 0, 4);
    b.append(s.palette);
    b.append(pixels);
    b.chop(s.cut);
    return b;
}

// A 32-bit bitmap with the channel masks of a version 4 header (108 bytes:
// the 40 of the first version, four masks, the colour space's 52) or of the
// first version's header with the three colour masks after it.
QByteArray AlphaBitmap(std::int32_t width, std::int32_t height, const QByteArray& pixels,
                       std::uint32_t compression = 3, std::uint32_t infoSize = 108,
                       const std::uint32_t (&masks)[4] = {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
{
    const std::uint32_t maskBytes = infoSize >= 56 ? 0 : 12;
    const std::uint32_t pixelsAt = 14 + infoSize + maskBytes;
    QByteArray b = "BM";
    Put(b, static_cast<std::uint32_t>(pixelsAt + pixels.size()), 4);
    Put(b, 0, 4);
    Put(b, pixelsAt, 4);
    Put(b, infoSize, 4);
    Put(b, static_cast<std::uint32_t>(width), 4);
    Put(b, static_cast<std::uint32_t>(height), 4);
    Put(b, 1, 2);
    Put(b, 32, 2);
    Put(b, compression, 4);
    b.append(QByteArray(4 * 5, '\0'));  // image size, resolution, colours
    for (int i = 0; i < (infoSize >= 56 ? 4 : 3); ++i) Put(b, masks[i], 4);
    b.append(QByteArray(14 + infoSize + maskBytes - b.size(), '\0'));
    b.append(pixels);
    return b;
}

// Two stored rows of three pixels, blue-green-red bytes, padded to 12 bytes.
// Stored first: red, green, blue; stored second: white, black, red.
const QByteArray kRows = QByteArray::fromHex("0000ff" "00ff00" "ff0000" "000000"
                                             "ffffff" "000000" "0000ff" "000000");

// The see-through rule as plainly as it can be said, to check the decoder by.
QImage Reference(const QImage& picture, SeeThrough seeThrough)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    if (seeThrough == SeeThrough::None) return out;
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == key) out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

QImage Canvas()
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyBuiltInBitmapDecodesAsQtReadsIt()
    {
        int seen = 0;
        for (QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.bmp")}); it.hasNext();) {
            const QString path = it.next();
            const QImage qt(path);
            QVERIFY2(!qt.isNull(), qPrintable(path));
            for (SeeThrough s : {SeeThrough::None, SeeThrough::LowerLeftColour}) {
                const QImage ours = Picture(it.fileName(), s);
                QCOMPARE(ours.format(), s == SeeThrough::None ? QImage::Format_RGB32
                                                              : QImage::Format_ARGB32_Premultiplied);
                QVERIFY2(ours.convertToFormat(QImage::Format_ARGB32) == Reference(qt, s), qPrintable(path));
            }
            ++seen;
        }
        QVERIFY(seen > 0);
        QVERIFY(Picture(u"no-such.bmp").isNull());
    }

    void rowsColoursAndPadding_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("redRow");  // the row that shows red, green, blue
        QTest::newRow("bottom-up") << 2 << 1;
        QTest::newRow("top-down") << -2 << 0;
    }
    void rowsColoursAndPadding()
    {
        QFETCH(int, height);
        QFETCH(int, redRow);
        BitmapFields fields;
        fields.height = height;
        const QImage image = DecodeBitmap(Bitmap(fields, kRows));
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixel(0, redRow), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, redRow), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(2, redRow), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(0, 1 - redRow), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(2, 1 - redRow), qRgb(255, 0, 0));
    }

    void lowerLeftColourIsSeeThroughEverywhere()
    {
        BitmapFields fields;
        fields.height = -2;  // lower-left is white; make red the key instead
        QByteArray rows = kRows;
        rows.replace(12, 3, QByteArray::fromHex("0000ff"));
        const QImage image = DecodeBitmap(Bitmap(fields, rows), SeeThrough::LowerLeftColour);
        QCOMPARE(image.pixel(0, 1), qRgba(0, 0, 0, 0));
        QCOMPARE(image.pixel(2, 1), qRgba(0, 0, 0, 0));
        QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
    }

    void palettedRows_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("rows");
        // Stored first: colours 1, 0, 2; stored second: 2, 2, 0. Rows padded
        // to four bytes.
        QTest::newRow("4 bits") << 4 << QByteArray::fromHex("1020 0000" "2200 0000");
        QTest::newRow("8 bits") << 8 << QByteArray::fromHex("010002 00" "020200 00");
    }
    void palettedRows()
    {
        QFETCH(int, bits);
        QFETCH(QByteArray, rows);
        BitmapFields fields;
        fields.bits = static_cast<std::uint16_t>(bits);
        fields.palette = QByteArray::fromHex("00000000" "0000ff00" "ff000000");  // black, red, blue
        fields.coloursUsed = 3;
        const QImage image = DecodeBitmap(Bitmap(fields, rows), SeeThrough::LowerLeftColour);
        QCOMPARE(image.size(), QSize(3, 2));
        // The lower-left pixel is red: both red pixels are see-through.
        QCOMPARE(image.pixel(0, 1), qRgba(0, 0, 0, 0));
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(2, 0), qRgb(0, 0, 0));

        // A colour index past the palette spoils the file.
        fields.coloursUsed = 2;
        fields.palette.chop(4);
        QVERIFY(DecodeBitmap(Bitmap(fields, rows)).isNull());
        // As does a palette larger than the depth allows, or one the pixels overlap.
        fields.coloursUsed = (1u << bits) + 1;
        QVERIFY(DecodeBitmap(Bitmap(fields, rows)).isNull());
        fields.coloursUsed = 3;
        fields.palette = QByteArray::fromHex("00000000" "0000ff00" "ff000000");
        fields.pixelsAt = 54 + 8;
        QVERIFY(DecodeBitmap(Bitmap(fields, rows)).isNull());
    }

    void alphaChannelIsPremultiplied()
    {
        // Blue, green, red, alpha: opaque red, white at half, see-through
        // green; one row of three.
        const QByteArray row = QByteArray::fromHex("0000ffff" "ffffff80" "00ff0000");
        for (SeeThrough s : {SeeThrough::None, SeeThrough::LowerLeftColour}) {
            const QImage image = DecodeBitmap(AlphaBitmap(3, 1, row), s);
            QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(image.size(), QSize(3, 1));
            // The lower-left colour is see-through too, where asked.
            QCOMPARE(image.pixel(0, 0), s == SeeThrough::None ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 0));
            QCOMPARE(image.pixel(1, 0), qRgba(128, 128, 128, 128));
            QCOMPARE(image.pixel(2, 0), qRgba(0, 0, 0, 0));
        }
        // Only that layout: other masks, masks after a first-version header,
        // or no masks at all give no image.
        QVERIFY(DecodeBitmap(AlphaBitmap(3, 1, row, 3, 108, {0xff000000u, 0x00ff0000u, 0x0000ff00u, 0x000000ffu}))
                    .isNull());
        QVERIFY(DecodeBitmap(AlphaBitmap(3, 1, row, 3, 40)).isNull());
        QVERIFY(DecodeBitmap(AlphaBitmap(3, 1, row, 0)).isNull());
        QVERIFY(DecodeBitmap(AlphaBitmap(3, 1, row).chopped(1)).isNull());
    }

    void windowIconIsTheProgramIconsPixels()
    {
        // Every rendering as Qt's reader gives it, the 48-pixel one as the
        // desktop's PNG of the same drawing.
        int seen = 0;
        for (QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.bmp")}); it.hasNext();) {
            const QString path = it.next();
            const QImage ours = DecodeBitmap(QResource(path).uncompressedData());
            QVERIFY2(!ours.isNull(), qPrintable(path));
            QImage qt = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            qt.setDevicePixelRatio(1);  // Qt's reader takes it from the "@3x" in the name
            QCOMPARE(ours, qt);
            if (it.fileName() == QStringLiteral("program-48.bmp")) {
                QCOMPARE(ours, QImage(QStringLiteral(":/test/program-48.png"))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied));
                QCOMPARE(ProgramIcon().pixmap(48, 48).toImage().convertToFormat(ours.format()), ours);
            }
            ++seen;
        }
        QCOMPARE(seen, 3);
    }

    void damagedOrForeignFilesGiveNoImage_data()
    {
        QTest::addColumn<QByteArray>("file");
        const auto with = [](auto change) {
            BitmapFields s;
            change(s);
            return Bitmap(s, kRows);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << Bitmap({}, kRows).left(40);
        QTest::newRow("not a bitmap") << with([](BitmapFields& s) { s.signature = "PN"; });
        QTest::newRow("1 bit per pixel") << with([](BitmapFields& s) { s.bits = 1; });
        QTest::newRow("32 bits per pixel") << with([](BitmapFields& s) { s.bits = 32; });
        QTest::newRow("run-length coded") << with([](BitmapFields& s) { s.compression = 1; });
        QTest::newRow("zero width") << with([](BitmapFields& s) { s.width = 0; });
        QTest::newRow("negative width") << with([](BitmapFields& s) { s.width = -3; });
        QTest::newRow("zero height") << with([](BitmapFields& s) { s.height = 0; });
        QTest::newRow("most negative height") << with([](BitmapFields& s) { s.height = INT32_MIN; });
        QTest::newRow("huge width") << with([](BitmapFields& s) { s.width = 1 << 30; });
        QTest::newRow("pixels inside the header") << with([](BitmapFields& s) { s.pixelsAt = 20; });
        QTest::newRow("pixels far past the end") << with([](BitmapFields& s) { s.pixelsAt = 0xffffff00u; });
        QTest::newRow("last byte missing") << with([](BitmapFields& s) { s.cut = 1; });
    }
    void damagedOrForeignFilesGiveNoImage()
    {
        QFETCH(QByteArray, file);
        for (SeeThrough s : {SeeThrough::None, SeeThrough::LowerLeftColour})
            QVERIFY(DecodeBitmap(file, s).isNull());
    }

    // The frames are filled, not stroked; they must still be the pixels the
    // painter's own outlines would give.
    void framesAreThePaintersOutlines_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("button") << QRect(1, 1, 9, 8);
        QTest::newRow("one pixel wide") << QRect(3, 2, 1, 6);
        QTest::newRow("one pixel high") << QRect(2, 4, 7, 1);
    }
    void framesAreThePaintersOutlines()
    {
        QFETCH(QRect, box);
        const QColor a(10, 20, 30), b(200, 100, 50);

        QImage edge = Canvas(), strokedEdge = Canvas();
        {
            QPainter p(&edge);
            DrawEdge(p, box, a, b);
        }
        {
            QPainter p(&strokedEdge);
            p.setPen(a);
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(b);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        }
        QCOMPARE(edge, strokedEdge);

        QPalette pal;
        pal.setColor(QPalette::Dark, a);
        pal.setColor(QPalette::Light, b);
        QImage frame = Canvas(), strokedFrame = Canvas();
        {
            QPainter p(&frame);
            DrawEtchedFrame(p, pal, box.adjusted(0, 0, 1, 1));
        }
        {
            QPainter p(&strokedFrame);
            const QRect outline = box.adjusted(0, 0, -1, -1);
            p.setPen(a);
            p.drawRect(outline);
            p.setPen(b);
            p.drawRect(outline.translated(1, 1));
        }
        QCOMPARE(frame, strokedFrame);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
