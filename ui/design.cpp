#include "ui/design.h"

namespace vellmar::ui {

void InstallDesignFonts()
{
    // Liberation Sans has Arial's metrics, the closest to the design's face;
    // DejaVu Sans, fontconfig's own choice, is much wider.
    QFont::insertSubstitutions(kDesignFace,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

QFont DesignFont(int pixels, bool bold, bool underline)
{
    QFont f(kDesignFace);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont FontOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Caption: return DesignFont(11, true, true);
    case TextStyle::LargeValue: return DesignFont(13, true);
    case TextStyle::Group:
    case TextStyle::SmallValue:
    case TextStyle::Field: return DesignFont(11);
    }
    return DesignFont(11);
}

QColor ColorOf(TextStyle style)
{
    switch (style) {
    case TextStyle::Group: return {255, 255, 255};
    case TextStyle::Caption: return {128, 128, 128};
    case TextStyle::SmallValue:
    case TextStyle::LargeValue: return {255, 255, 0};
    case TextStyle::Field: return {0, 0, 0};
    }
    return {0, 0, 0};
}

}  // namespace vellmar::ui
