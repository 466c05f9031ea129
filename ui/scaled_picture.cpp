#include "ui/scaled_picture.h"

#include <cmath>
#include <memory>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

namespace vellmar::ui {

namespace {

QString Resource(QStringView name, QStringView suffix)
{
    return QStringLiteral(":/pictures/").append(name).append(suffix);
}

// `picture` brought to `ratio`: the rendering as it is where it fits exactly,
// else scaled to the device pixels the 1x size covers.
QPixmap ForRatio(QImage picture, QSize standard, qreal ratio)
{
    const QSize device(static_cast<int>(std::lround(standard.width() * ratio)),
                       static_cast<int>(std::lround(standard.height() * ratio)));
    if (picture.size() != device)
        picture = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(picture));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Draws the strip's halves; the rendering is chosen by the pixel size asked
// for, which already includes the device pixel ratio.
class StripEngine : public QIconEngine {
public:
    explicit StripEngine(const QString& name)
        : name_(name), picture_(name, SeeThrough::LowerLeftColour)
    {
    }

    QIconEngine* clone() const override { return new StripEngine(name_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return Side().scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QSize side = Side();
        if (side.isEmpty() || size.isEmpty()) return {};
        const qreal ratio = std::max<qreal>(1, qreal(size.height()) / side.height());
        QPixmap strip = picture_.at(ratio);
        const int half = strip.width() / 2;
        QPixmap cell = strip.copy(mode == QIcon::Disabled ? half : 0, 0, half, strip.height());
        cell.setDevicePixelRatio(1);
        return cell;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        QPixmap cell = pixmap(rect.size() * ratio, mode, state);
        cell.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), cell);
    }

private:
    QSize Side() const { return {picture_.size().height(), picture_.size().height()}; }

    QString name_;
    ScaledPicture picture_;
};

}  // namespace

ScaledPicture::ScaledPicture(const QString& name, SeeThrough seeThrough)
    : name_(name),
      seeThrough_(seeThrough),
      standard_(QPixmap::fromImage(Picture(QString(name).append(u".bmp"), seeThrough)))
{
}

int ScaledPicture::RenderingFor(qreal ratio)
{
    return ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
}

const QPixmap& ScaledPicture::at(qreal ratio) const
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

QIcon StripIcon(const QString& name)
{
    return QIcon(new StripEngine(name));
}

QIcon ProgramIcon()
{
    QIcon icon(Resource(u"program-48", u".png"));
    // Window systems take every size an icon offers as the window is shown,
    // so the large ones are added only for a screen that uses them.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
    for (int scale = 2; scale <= 3; ++scale)
        if (ratio > scale - 1) icon.addFile(Resource(u"program-48", QStringLiteral("@%1x.png").arg(scale)));
    return icon;
}

}  // namespace vellmar::ui
