#ifndef VELLMAR_UI_PAINTING_PICTURES_H
#define VELLMAR_UI_PAINTING_PICTURES_H

#include <QByteArrayView>
#include <QImage>
#include <QStringView>

namespace vellmar::ui {

// The pictures' transparency rule: either none, or every pixel of exactly
// the lower-left pixel's colour is see-through.
enum class SeeThrough { None, LowerLeftColour };

// Decodes a Windows bitmap of the kinds the built-in pictures are: 24 bits
// per pixel or 4 or 8 with a palette, uncompressed, or 32 with an alpha
// channel (blue, green, red, alpha bytes, as BI_BITFIELDS masks say); rows
// bottom-up or top-down. Anything else, or a file cut short, gives a null
// image. Opaque pictures come as RGB32, the others (see-through by the rule
// or by their alpha channel) as premultiplied ARGB32, the formats the
// painter draws directly.
QImage DecodeBitmap(QByteArrayView file, SeeThrough seeThrough = SeeThrough::None);

// One of the built-in bitmaps by file name, e.g. "hero01.bmp"; a null image
// if there is no such picture.
QImage Picture(QStringView name, SeeThrough seeThrough = SeeThrough::None);

}  // namespace vellmar::ui

#endif
