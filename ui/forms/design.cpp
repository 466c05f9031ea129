#include "ui/forms/design.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QWidget>

#include "ui/accessibility/accessible.h"
#include "ui/platform/target.h"
#include "ui/style/application_style.h"

namespace vellmar::ui {

namespace {

#ifdef Q_OS_WIN
// On Windows the design's face is a bitmap face with Latin letters only. Qt
// sizes a bitmap face by its cell (13 px for the 11 px letters of 8 points)
// and draws the letters it lacks, the About window's Cyrillic, from a
// fallback at that larger size. Its TrueType successor has the same metrics
// and Cyrillic, and every Windows since 2000 has it: it is asked for first.
const QStringList kFaces = {QStringLiteral("Microsoft Sans Serif"), kDesignFace};
const QStringList kStandIns = {QStringLiteral("Microsoft Sans Serif")};
#else
// Liberation Sans has Arial's metrics, the closest to the design's face;
// DejaVu Sans, fontconfig's own choice, is much wider.
const QStringList kFaces = {kDesignFace, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
const QStringList kStandIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
#endif

// The face actually asked for: the first of kFaces installed. Naming a
// missing family costs fontconfig a fallback search for every font made
// from it, which showed in start-up time; so where the design's face is
// missing, its stand-in is named directly.
const QString& Face()
{
    static const QString face = [] {
        // The installed families, not hasFamily(): that asks fontconfig to
        // resolve an alias for every name, which start-up paid for twice.
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : kFaces)
            if (installed.contains(f, Qt::CaseInsensitive)) return f;
        return kDesignFace;
    }();
    return face;
}

void InstallDesignFonts()
{
    AddEmbeddedFonts();
    QFont::insertSubstitutions(kDesignFace, kStandIns);
    // The design's face is the program's default too, for the menu and the
    // hints, and for the moment a line editor lays out its text before its
    // own font is set: with the desktop's default there, start-up loaded a
    // font used nowhere.
    const QFont standard = DesignFont(11);
    if (QApplication::font() != standard) QApplication::setFont(standard);
}

}  // namespace

void InstallApplicationStyle()
{
    InstallDesignFonts();
    InstallAccessibleFactory();
    if (ApplicationStyle::Installed()) return;
    // Fusion everywhere: the layout is in pixels and must not depend on the
    // desktop's theme.
    QApplication::setStyle(new ApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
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
