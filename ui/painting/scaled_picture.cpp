#include "ui/painting/scaled_picture.h"

#include <cmath>
#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QPainter>
#include <QResource>

namespace vellmar::ui {

namespace {

// A decoded picture has an alpha channel only where it has see-through
// pixels; Qt's search for them would scan the whole of a keyed picture, whose
// one see-through pixel is the last it looks at.
constexpr Qt::ImageConversionFlags kKnownAlpha = Qt::NoOpaqueDetection;

// `picture` brought to `ratio`: the rendering as it is where it fits exactly,
// else scaled to the device pixels the 1x size covers.
QPixmap ForRatio(QImage picture, QSize standard, qreal ratio)
{
    const QSize device(static_cast<int>(std::lround(standard.width() * ratio)),
                       static_cast<int>(std::lround(standard.height() * ratio)));
    if (picture.size() != device)
        picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(picture), kKnownAlpha);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

ScaledPicture::ScaledPicture(const QString& name, SeeThrough seeThrough)
    : name_(name),
      seeThrough_(seeThrough),
      standard_(QPixmap::fromImage(Picture(QString(name).append(u".bmp"), seeThrough), kKnownAlpha))
{
}

int ScaledPicture::RenderingFor(qreal ratio)
{
    return ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
}

const QPixmap& ScaledPicture::At(qreal ratio) const
{
    const int rendering = RenderingFor(ratio);
    if (rendering == 1 || standard_.isNull()) return standard_;
    if (ratio != ratio_) {
        const QImage high = Rendering(name_, rendering, seeThrough_);
        scaled_ = high.isNull() ? standard_ : ForRatio(high, standard_.size(), ratio);
        ratio_ = ratio;
    }
    return scaled_;
}

QImage Rendering(QStringView name, int scale, SeeThrough seeThrough)
{
    // In the 1x pictures' own layout, for the same decoder: a dense screen
    // reads two dozen of these as it starts, and as PNGs through Qt's reader
    // they took a sixth of its start-up.
    return Picture(name.toString().append(QStringLiteral("@%1x.bmp").arg(scale)), seeThrough);
}

QIcon GlyphIcon(const QString& name)
{
    // The rendering the screen's density asks for beside the 1x one; Qt's
    // icon picks by the size it is drawn at.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
    QIcon icon;
    const std::pair<QString, QIcon::Mode> states[] = {{name, QIcon::Normal},
                                                       {name + QStringLiteral("-disabled"), QIcon::Disabled}};
    for (const auto& [file, mode] : states) {
        const ScaledPicture picture(file, SeeThrough::LowerLeftColour);
        icon.addPixmap(picture.Standard(), mode);
        if (ScaledPicture::RenderingFor(ratio) > 1) icon.addPixmap(picture.At(ratio), mode);
    }
    return icon;
}

QIcon ProgramIcon()
{
    // Bitmaps with alpha for the pictures' decoder: Qt's image reader would
    // make start-up look for its format plugins for this one icon. Besides
    // the 48-pixel picture only the rendering the screen's density asks for
    // (window systems take every size an icon offers as the window is shown,
    // so it should offer no more).
    const auto read = [](QStringView suffix) {
        return QPixmap::fromImage(
            DecodeBitmap(QResource(QStringLiteral(":/icons/program-48").append(suffix)).uncompressedData()),
            kKnownAlpha);
    };
    QIcon icon;
    icon.addPixmap(read(u".bmp"));
    const int rendering = ScaledPicture::RenderingFor(qApp ? qApp->devicePixelRatio() : 1);
    if (rendering > 1) icon.addPixmap(read(QStringLiteral("@%1x.bmp").arg(rendering)));
    return icon;
}

}  // namespace vellmar::ui
