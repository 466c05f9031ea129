#ifndef VELLMAR_UI_PAINTING_SCALED_PICTURE_H
#define VELLMAR_UI_PAINTING_SCALED_PICTURE_H

#include <QIcon>
#include <QPixmap>
#include <QString>

#include "ui/painting/pictures.h"

namespace vellmar::ui {

// A built-in picture for screens of any density. The 1x bitmap is decoded
// at once; a denser screen gets the picture rendered at 2x or 3x
// (NAME@2x.bmp, NAME@3x.bmp), read the first time such a screen draws it, so
// that a 1x screen never loads them.
class ScaledPicture {
public:
    ScaledPicture() = default;
    // `name` without extension: "hero01" is hero01.bmp and its renderings.
    explicit ScaledPicture(const QString& name, SeeThrough seeThrough = SeeThrough::None);

    // The 1x picture, and its size in design pixels.
    const QPixmap& Standard() const { return standard_; }
    QSize Size() const { return standard_.size(); }

    // The picture for a device pixel ratio, with that ratio set: exactly the
    // device pixels it covers there, taken from the rendering RenderingFor
    // names and scaled smoothly where the ratio is fractional.
    const QPixmap& At(qreal ratio) const;

    // The rendering a ratio draws from: 1, 2 or 3.
    static int RenderingFor(qreal ratio);

private:
    QString name_;
    SeeThrough seeThrough_ = SeeThrough::None;
    QPixmap standard_;
    mutable qreal ratio_ = 0;
    mutable QPixmap scaled_;
};

// The rendering of a built-in picture at a scale of 2 or 3, NAME@2x.bmp or
// NAME@3x.bmp, decoded as Picture does; a null image if there is none.
QImage Rendering(QStringView name, int scale, SeeThrough seeThrough = SeeThrough::None);

// An icon of two states from two pictures, NAME and NAME-disabled (each
// with its lower-left colour see-through), at the screen's density.
QIcon GlyphIcon(const QString& name);

// The program's icon, with its 2x or 3x rendering only where a screen is
// dense enough to show it.
QIcon ProgramIcon();

}  // namespace vellmar::ui

#endif
