// How the windows look, measured on the pixels of a grab. CTest runs this at
// device pixel ratios 1, 1.5, 2 and 3 (QT_SCALE_FACTOR); every case holds at
// each.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/painting/drawing.h"
#include "ui/painting/scaled_picture.h"
#include "ui/platform/desktop_colour.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Snap(double deviceCoordinate)
{
    return static_cast<int>(std::floor(deviceCoordinate + 0.5));
}

// A rectangle of a window, in the device pixels of its grab.
QRect OnGrab(const QRect& logical, double ratio)
{
    const int left = Snap(logical.x() * ratio);
    const int top = Snap(logical.y() * ratio);
    return {left, top, Snap((logical.right() + 1) * ratio) - left,
            Snap((logical.bottom() + 1) * ratio) - top};
}

// A widget's rectangle, or part of it, in its window's coordinates.
QRect InWindow(const QWidget* w, const QRect& part)
{
    return part.translated(w->mapTo(w->window(), QPoint(0, 0)));
}
QRect InWindow(const QWidget* w) { return InWindow(w, w->rect()); }

// A pixel, and a colour, compared as opaque RGB.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }
QRgb Rgb(const QColor& c) { return c.rgb(); }

// Text on a plain ground: the ground is the commonest colour of the area, the
// ink the pixel that stands out most from it.
struct Legibility {
    QColor ground;
    QColor ink;
    double ratio = 1;
};

Legibility Measure(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    Legibility l;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            l.ground = QColor(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double r = Contrast(QColor(it.key()), l.ground);
        if (r > l.ratio) {
            l.ratio = r;
            l.ink = QColor(it.key());
        }
    }
    return l;
}

// Lengths of the runs of equal colour from `from` in steps of `step`, the
// first `count` of them.
QList<int> Runs(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<int> runs;
    QPoint p = from;
    while (runs.size() < count && image.rect().contains(p)) {
        const QRgb c = image.pixel(p);
        int n = 0;
        while (image.rect().contains(p) && image.pixel(p) == c) {
            ++n;
            p += step;
        }
        runs.append(n);
    }
    return runs;
}

}  // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    double ratio = 1;
    // The width of a one-pixel line at this ratio: whole device pixels, never
    // more than the line's share of the layout.
    int line = 1;

    QImage Grab(QWidget* window) { return window->grab().toImage(); }

    void CheckLegible(const QImage& image, const QString& what, const QRect& logical)
    {
        const Legibility l = Measure(image, OnGrab(logical, ratio));
        QVERIFY2(l.ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                                 .arg(what, l.ink.name(), l.ground.name())
                                                 .arg(l.ratio, 0, 'f', 2)));
    }

private slots:
    void initTestCase()
    {
        ratio = qApp->devicePixelRatio();
        line = std::max(1, static_cast<int>(std::floor(ratio)));
        qInfo("device pixel ratio %g", ratio);
        InstallApplicationStyle();
    }

    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatioF(), ratio);
    }
    void cleanup() { form.reset(); }

    // --- size and place

    void clientIsExactly500By236BelowTheMenuBar()
    {
        const int bar = form->menuBar()->height();
        QCOMPARE(form->menuBar()->geometry(), QRect(0, 0, 500, bar));
        QCOMPARE(form->client->geometry(), QRect(0, bar, 500, 236));
        QCOMPARE(form->size(), QSize(500, bar + 236));
        // Nothing below the client area: the grab's last row is its black.
        const QImage image = Grab(form.get());
        const int last = image.height() - 1;
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(At(image, x, last), Rgb(Qt::black));
    }

    void centredFrameIncluded_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("place");
        const QRect small(0, 0, 1024, 768);
        const QRect panels(0, 28, 1024, 700);  // a panel above and one below
        QTest::newRow("frameless") << small << small << QSize(500, 254) << QPoint(262, 257);
        QTest::newRow("framed") << small << small << QSize(502, 275) << QPoint(261, 246);
        QTest::newRow("odd halves") << QRect(0, 0, 1025, 769) << QRect(0, 0, 1025, 769) << QSize(500, 254)
                                    << QPoint(262, 257);
        QTest::newRow("second screen") << QRect(1920, 100, 1280, 1024) << QRect(1920, 100, 1280, 1024)
                                       << QSize(502, 275) << QPoint(2309, 474);
        // Panels do not move a window that fits the screen.
        QTest::newRow("fits, with panels") << small << panels << QSize(502, 275) << QPoint(261, 246);
        // At 3x: wider than the screen, the left edge on it; the height still fits.
        QTest::newRow("3x, wider") << small << small << QSize(1500, 762) << QPoint(0, 3);
        QTest::newRow("wider and higher, with panels") << small << panels << QSize(1506, 825) << QPoint(0, 28);
        QTest::newRow("higher, second screen") << QRect(1920, 100, 1280, 720) << QRect(1920, 130, 1280, 690)
                                               << QSize(1004, 762) << QPoint(2058, 130);
    }
    void centredFrameIncluded()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QPoint, place);
        QCOMPARE(TForm1::CentredOn(screen, available, outer), place);
    }

    void windowStandsCentred()
    {
        // To the pixel the scale lets a window be placed on; along a side
        // where the window is larger than the screen (offscreen's 800 x 600
        // at 2x), at the available area's edge.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        if (frame.width() > screen.width())
            QCOMPARE(frame.left(), available.left());
        else
            QVERIFY(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 2);
        if (frame.height() > screen.height())
            QCOMPARE(frame.top(), available.top());
        else
            QVERIFY(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 2);
    }

    // --- legibility

    void everyTextOfTheMainWindowReadsAtLeast4_5To1()
    {
        // Values that take every field's and label's longest text.
        form->SpeedButtonClick(7);
        form->SpinEdit(1)->Model().StepUp();
        const QImage main = Grab(form.get());
        for (int n = 1; n <= 13; ++n)
            CheckLegible(main, QStringLiteral("Label%1").arg(n), InWindow(form->Label(n)));
        for (GroupBox* box : {form->GroupBox1, form->GroupBox2}) {
            const QFontMetrics fm(box->font());
            CheckLegible(main, box->objectName(),
                         InWindow(box, QRect(8, 0, fm.horizontalAdvance(box->title()), fm.height())));
        }
        // Inside the edges of the fields and left of the arrows.
        for (DisplayField* field : {form->Edit1, form->Edit2})
            CheckLegible(main, field->objectName(), InWindow(field, field->rect().adjusted(3, 3, -3, -3)));
        for (int n = 1; n <= 4; ++n) {
            SpinField* spin = form->SpinEdit(n);
            CheckLegible(main, spin->objectName(),
                         InWindow(spin, QRect(2, 2, spin->UpButton()->x() - 3, spin->height() - 4)));
        }
        QMenuBar* bar = form->menuBar();
        for (QAction* menu : bar->actions())
            CheckLegible(main, menu->text(), InWindow(bar, bar->actionGeometry(menu)));
    }

    void everyTextOfTheAboutWindowReadsAtLeast4_5To1()
    {
        // Black everywhere but on Windows, where the user picks the colour.
        if (Rgb(DesktopColour()) != Rgb(Qt::black))
            QSKIP("the desktop colour is the user's own setting here");
        TForm2 about(form.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage image = Grab(&about);
        for (int n = 1; n <= 6; ++n)
            CheckLegible(image, QStringLiteral("About Label%1").arg(n), InWindow(about.Label(n)));
        CheckLegible(image, QStringLiteral("OK"), InWindow(about.BitBtn1, about.BitBtn1->rect().adjusted(3, 3, -3, -3)));
    }

    void aboutWindowIsInTheDesktopColour()
    {
#ifndef Q_OS_WIN
        QCOMPARE(DesktopColour(), Rgb(Qt::black));
#endif
        TForm2 about(form.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage image = Grab(&about);
        // Inside the frame, away from every label, and under a label.
        QCOMPARE(At(image, Snap(250 * ratio), Snap(20 * ratio)), Rgb(DesktopColour()));
        const QRect label = OnGrab(InWindow(about.Label(3)), ratio);
        QCOMPARE(Rgb(Measure(image, label).ground), Rgb(DesktopColour()));
    }

    // --- edges

    void healthAndManaHaveASunkenEdgeOnTheirWholeRectangle()
    {
        const QImage image = Grab(form.get());
        QPalette pal = form->Edit1->palette();
        pal.setCurrentColorGroup(QPalette::Active);
        const QRgb outerTopLeft = pal.color(QPalette::Dark).rgb(), innerTopLeft = pal.color(QPalette::Shadow).rgb();
        const QRgb outerBottomRight = pal.color(QPalette::Light).rgb(),
                   innerBottomRight = pal.color(QPalette::Midlight).rgb();
        for (DisplayField* field : {form->Edit1, form->Edit2}) {
            QCOMPARE(field->size(), QSize(41, 21));
            const QRect d = OnGrab(InWindow(field), ratio);
            const QPoint mid = d.center();
            // From each side inwards: the outer edge, the inner edge, then the face.
            const QList<int> even{line, line};
            QCOMPARE(Runs(image, QPoint(mid.x(), d.top()), {0, 1}, 2), even);
            QCOMPARE(Runs(image, QPoint(d.left(), mid.y()), {1, 0}, 2), even);
            QCOMPARE(Runs(image, QPoint(mid.x(), d.bottom()), {0, -1}, 2), even);
            QCOMPARE(Runs(image, QPoint(d.right(), mid.y()), {-1, 0}, 2), even);
            QCOMPARE(At(image, mid.x(), d.top()), outerTopLeft);
            QCOMPARE(At(image, d.left(), mid.y()), outerTopLeft);
            QCOMPARE(At(image, mid.x(), d.top() + line), innerTopLeft);
            QCOMPARE(At(image, d.left() + line, mid.y()), innerTopLeft);
            QCOMPARE(At(image, mid.x(), d.bottom()), outerBottomRight);
            QCOMPARE(At(image, d.right(), mid.y()), outerBottomRight);
            QCOMPARE(At(image, mid.x(), d.bottom() - line), innerBottomRight);
            QCOMPARE(At(image, d.right() - line, mid.y()), innerBottomRight);
            // The whole rectangle, corners included; the black window round it.
            QCOMPARE(At(image, d.left(), d.top()), outerTopLeft);
            QCOMPARE(At(image, d.right(), d.bottom()), outerBottomRight);
            QCOMPARE(At(image, d.left() - 1, mid.y()), Rgb(Qt::black));
            QCOMPARE(At(image, mid.x(), d.bottom() + 1), Rgb(Qt::black));
        }
    }

    void spinFieldsShowTheirFlatBorder()
    {
        const QImage image = Grab(form.get());
        const QRgb border = form->SpinEdit(1)->palette().color(QPalette::Active, QPalette::Dark).rgb();
        for (int n = 1; n <= 4; ++n) {
            SpinField* spin = form->SpinEdit(n);
            const QRect d = OnGrab(InWindow(spin), ratio);
            const QPoint mid(d.left() + Snap(10 * ratio), d.center().y());
            // One line on every side, unlike both the face and the window.
            for (const auto& [from, step] : {std::pair{QPoint(mid.x(), d.top()), QPoint(0, 1)},
                                             {QPoint(d.left(), mid.y()), QPoint(1, 0)},
                                             {QPoint(mid.x(), d.bottom()), QPoint(0, -1)}}) {
                QCOMPARE(At(image, from.x(), from.y()), border);
                QCOMPARE(Runs(image, from, step, 1), QList<int>{line});
                QVERIFY(At(image, from.x() - step.x(), from.y() - step.y()) != border);
                QCOMPARE(At(image, from.x() - step.x(), from.y() - step.y()), Rgb(Qt::black));
            }
            QCOMPARE(At(image, d.right(), d.center().y()), border);
            QCOMPARE(At(image, d.left(), d.top()), border);
            QCOMPARE(At(image, d.right(), d.bottom()), border);
        }
    }

    void heroButtonEdgesAreEven()
    {
        // Each button's top and left edges are never covered by a neighbour:
        // two lines, each as wide as a design pixel here.
        ClickAt(form->SpeedButton(6));
        const QImage image = Grab(form.get());
        for (int n = 1; n <= kHeroCount; ++n) {
            const QRect d = OnGrab(InWindow(form->SpeedButton(n)), ratio);
            const QList<int> even{line, line};
            QCOMPARE(Runs(image, QPoint(d.left() + Snap(3 * ratio), d.top()), {0, 1}, 2), even);
            QCOMPARE(Runs(image, QPoint(d.left(), d.top() + Snap(3 * ratio)), {1, 0}, 2), even);
        }
    }

    void framesAreEven()
    {
        const QImage image = Grab(form.get());
        // The etched frames: a dark line and a light one, each a design pixel.
        for (QWidget* frame : std::initializer_list<QWidget*>{form->Bevel1, form->GroupBox1, form->GroupBox2}) {
            const QRect d = OnGrab(InWindow(frame), ratio);
            const int y = d.top() + d.height() / 2;
            QCOMPARE(Runs(image, QPoint(d.left(), y), {1, 0}, 2), (QList<int>{line, line}));
            QCOMPARE(At(image, d.left(), y), Rgb(frame->palette().color(QPalette::Dark)));
            QCOMPARE(At(image, d.left() + line, y), Rgb(frame->palette().color(QPalette::Light)));
        }
    }

    void arrowsAreEvenTriangles()
    {
        SpinField* level = form->SpinEdit(1);
        const QImage image = Grab(form.get());
        for (QToolButton* arrow : {level->UpButton(), level->DownButton()}) {
            const QRect d = OnGrab(InWindow(arrow), ratio);
            const QRgb ink = Rgb(arrow->palette().color(QPalette::Active, QPalette::ButtonText));
            QList<std::pair<int, int>> rows;  // first and last ink pixel of each row
            for (int y = d.top(); y <= d.bottom(); ++y) {
                int first = -1, last = -1;
                for (int x = d.left(); x <= d.right(); ++x)
                    if (At(image, x, y) == ink) {
                        if (first < 0) first = x;
                        last = x;
                    }
                if (first >= 0) rows.append({first, last});
            }
            QVERIFY(rows.size() >= 3);
            const bool up = arrow == level->UpButton();
            for (qsizetype i = 1; i < rows.size(); ++i) {
                const auto [wide, narrow] = up ? std::pair{rows[i], rows[i - 1]} : std::pair{rows[i - 1], rows[i]};
                QCOMPARE(narrow.first - wide.first, 1);
                QCOMPARE(wide.second - narrow.second, 1);
            }
            // Centred: as far from either side of the button.
            const int left = rows[0].first - d.left();
            const int right = d.right() - rows[0].second;
            QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(left).arg(right)));
        }
    }

    // --- pictures by density

    void picturesComeAtTheScreensDensity()
    {
        // The rendering each run's density calls for: the least dense that
        // is at least as dense as the screen.
        static constexpr std::pair<double, int> kRenderingAt[] = {{1, 1}, {1.5, 2}, {2, 2}, {3, 3}};
        const auto worked = std::find_if(std::begin(kRenderingAt), std::end(kRenderingAt),
                                         [&](const auto& w) { return w.first == ratio; });
        QVERIFY2(worked != std::end(kRenderingAt), "a ratio no run of this test uses");
        const int rendering = worked->second;
        QCOMPARE(ScaledPicture::RenderingFor(ratio), rendering);
        for (int n = 1; n <= kHeroCount; ++n) {
            const ScaledPicture& portrait = form->SpeedButton(n)->ScaledPortrait();
            const QPixmap& shown = portrait.At(ratio);
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.size(),
                     QSize(Snap(portrait.Size().width() * ratio), Snap(portrait.Size().height() * ratio)));
            if (rendering == 1) {
                QCOMPARE(shown.toImage(), portrait.Standard().toImage());
            } else if (ratio == rendering) {
                const QString name = QStringLiteral("hero%1").arg(n, 2, 10, QLatin1Char('0'));
                QImage rendered = Rendering(name, rendering, SeeThrough::LowerLeftColour);
                rendered.setDevicePixelRatio(ratio);
                QCOMPARE(shown.toImage(), rendered);
            }
        }
    }

    void picturesAreDrawnPixelForPixel()
    {
        // Not blown up or resampled on the way to the screen: the window shows
        // the device-sized picture's own pixels, sharp and unscaled.
        ClickAt(form->SpeedButton(6));
        const QImage image = Grab(form.get());
        const auto check = [&](QWidget* w, const ScaledPicture& scaled, QPoint at, int side) {
            const QImage picture = scaled.At(ratio).toImage();
            const QPoint origin = OnGrab(InWindow(w, QRect(at, QSize(1, 1))), ratio).topLeft();
            int differing = 0;
            for (int y = 0; y < Snap(side * ratio); ++y)
                for (int x = 0; x < Snap(side * ratio); ++x)
                    if (qAlpha(picture.pixel(x, y)) == 255 &&
                        image.pixel(origin.x() + x, origin.y() + y) != picture.pixel(x, y))
                        ++differing;
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ")
                                                    .arg(w->objectName()).arg(differing)));
        };
        for (int n = 1; n <= kHeroCount; ++n) {
            HeroButton* b = form->SpeedButton(n);
            // Inside the two-pixel edge, one pixel further when pressed; a
            // 35-pixel side overhangs the 34-pixel face at the far end. The
            // part no neighbour covers.
            check(b, b->ScaledPortrait(), b->isChecked() ? QPoint(3, 3) : QPoint(2, 2), 30);
        }
        for (PictureBox* icon : form->Images)
            if (icon->isVisible()) check(icon, icon->Picture(), {0, 0}, 22);
    }

    void narrowMenuBarShowsTheStylesOverflowArrow()
    {
        // The program's bar always has room; a bar that has not shows its
        // overflow button, whose arrow the application style reads only
        // when it is first drawn, and draws it as the base style has it.
        QMainWindow narrow;
        for (const char* title : {"File", "Edit", "View", "Tools", "Window", "Help"})
            narrow.menuBar()->addMenu(QString::fromLatin1(title));
        narrow.setCentralWidget(new QWidget);
        narrow.setFixedSize(90, 60);
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        auto* overflow = narrow.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style && style->baseStyle());
        const QIcon base = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
                                                            narrow.menuBar());
        const QIcon shown = overflow->icon();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), base.availableSizes());
        const QSize size = overflow->iconSize();
        QCOMPARE(shown.pixmap(size, ratio).toImage(), base.pixmap(size, ratio).toImage());
        // And the button draws it as it would the base style's own.
        const QImage drawn = overflow->grab().toImage();
        overflow->setIcon(base);
        QCOMPARE(drawn, overflow->grab().toImage());
        overflow->setIcon(QIcon());
        QVERIFY(drawn != overflow->grab().toImage());
    }

    void iconsAndCheckMarkComeAtTheScreensDensity()
    {
        for (PictureBox* icon : form->Images) {
            const QPixmap& shown = icon->Picture().At(ratio);
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.size(), QSize(Snap(icon->Picture().Size().width() * ratio),
                                         Snap(icon->Picture().Size().height() * ratio)));
        }
        TForm2 about(form.get());
        const QPixmap normal = about.BitBtn1->icon().pixmap(QSize(18, 18), ratio);
        QCOMPARE(normal.size(), QSize(Snap(18 * ratio), Snap(18 * ratio)));
        QCOMPARE(normal.devicePixelRatio(), ratio);
        const QPixmap disabled = about.BitBtn1->icon().pixmap(QSize(18, 18), ratio, QIcon::Disabled);
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled.toImage() != normal.toImage());
        if (ratio == 2) {
            QImage cell = Rendering(u"ok-glyph", 2, SeeThrough::LowerLeftColour).copy(0, 0, 36, 36);
            cell.setDevicePixelRatio(ratio);
            QCOMPARE(normal.toImage().convertToFormat(cell.format()), cell);
        }

        const QList<QSize> sizes = form->windowIcon().availableSizes();
        // The 48-pixel picture, and the one rendering this screen's density
        // rounds up to: 96 pixels at 1.5x and 2x, 144 at 3x.
        QVERIFY(sizes.contains(QSize(48, 48)));
        QCOMPARE(sizes.contains(QSize(96, 96)), ratio > 1 && ratio <= 2);
        QCOMPARE(sizes.contains(QSize(144, 144)), ratio > 2);
    }

private:
    void ClickAt(QWidget* w)
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form.get(), w->rect().center()));
    }
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
