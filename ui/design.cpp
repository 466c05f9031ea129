#include "ui/design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace vellmar::ui {

namespace {

// Liberation Sans has Arial's metrics, the closest to the design's face;
// DejaVu Sans, fontconfig's own choice, is much wider.
const QStringList kStandIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};

// The face actually asked for. Naming a missing family costs fontconfig a
// fallback search for every font made from it, which showed in start-up
// time; so where the design's face is missing, its stand-in is named
// directly.
const QString& Face()
{
    static const QString face = [] {
        // The installed families, not hasFamily(): that asks fontconfig to
        // resolve an alias for every name, which start-up paid for twice.
        const QStringList installed = QFontDatabase::families();
        if (installed.contains(kDesignFace, Qt::CaseInsensitive)) return kDesignFace;
        for (const QString& f : kStandIns)
            if (installed.contains(f, Qt::CaseInsensitive)) return f;
        return kDesignFace;
    }();
    return face;
}

}  // namespace

void InstallDesignFonts()
{
    QFont::insertSubstitutions(kDesignFace, kStandIns);
    // The design's face is the program's default too, for the menu and the
    // hints, and for the moment a line editor lays out its text before its
    // own font is set: with the desktop's default there, start-up loaded a
    // font used nowhere.
    const QFont standard = DesignFont(11);
    if (QApplication::font() != standard) QApplication::setFont(standard);
}

QFont DesignFont(int pixels, bool bold, bool underline)
{
    QFont f(Face());
    f.setPixelSize(pixels);
    // Whole-pixel advances and the font's own hints, as the design's screen
    // drew its text; it also costs less per glyph than the light autohinter.
    f.setHintingPreference(QFont::PreferFullHinting);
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

void UseLegibleDisabledText(QWidget* control)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    control->setPalette(pal);
}

}  // namespace vellmar::ui
