#include "app/startup.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QtDebug>

#include "app/around_main_window.h"
#include "core/quoted.h"
#include "core/version.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/platform/documents.h"

namespace vellmar::app {

namespace {

// The program's folder as the file system names it. Qt's own is text, which
// a folder named in another encoding than the locale's does not survive.
ui::Folder ProgramFolder()
{
#ifdef Q_OS_LINUX
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return std::nullopt;
    return program.parent_path();
#else
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) return std::nullopt;
    return ui::NativePath(folder);
#endif
}

// The most a window's pixels may take. Qt's raster engine finds a row of a
// window's pixels with a 32-bit offset: a picture drawn past the first 2 GiB
// of them crashes it (a window 45000 pixels wide, QT_SCALE_FACTOR=90).
constexpr double kMostWindowBytes = std::numeric_limits<int32_t>::max();
constexpr double kBytesPerPixel = 4;

double WindowBytes(QSize window, double ratio)
{
    return std::ceil(window.width() * ratio) * std::ceil(window.height() * ratio) * kBytesPerPixel;
}

// The environment's settings a scale comes from, as the line names them.
QString ScaleSettings()
{
    QStringList set;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(name))
            set.append(QString::fromLatin1(name) + u'=' + QString::fromStdString(Quoted(qgetenv(name).toStdString())));
    }
    return set.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(set.join(QStringLiteral(", ")));
}

// Why the windows cannot be drawn at the screens' scale (the device pixel
// ratio Qt makes of the screen's own and QT_SCALE_FACTOR), or nothing. At a
// scale of 0, below 0, not a number or infinite, Qt shows no window and the
// program would wait for nothing; one that leaves `window` less than a pixel
// does the same or crashes Qt, and so does one too large for it. An empty
// `window` checks the scale alone.
QString ScaleProblem(double ratio, QSize window)
{
    const QString start = QStringLiteral("%1: cannot show the window at a scale of %2%3: ")
                              .arg(QCoreApplication::applicationName(), QString::number(ratio), ScaleSettings());
    if (!(ratio > 0) || !std::isfinite(ratio))
        return start + QStringLiteral("the scale must be a finite number above 0");
    if (window.isEmpty()) return {};
    if (window.width() * ratio < 1 || window.height() * ratio < 1)
        return start + QStringLiteral("the window would be smaller than a pixel");
    if (WindowBytes(window, ratio) <= kMostWindowBytes) return {};
    int largest = static_cast<int>(std::sqrt(kMostWindowBytes / kBytesPerPixel / window.width() / window.height()));
    while (largest > 1 && WindowBytes(window, largest) > kMostWindowBytes) --largest;
    return start + QStringLiteral("%1x%2 pixels are more than Qt can draw; the largest scale here is %3")
                       .arg(std::ceil(window.width() * ratio), 0, 'f', 0)
                       .arg(std::ceil(window.height() * ratio), 0, 'f', 0)
                       .arg(largest);
}

// Says the problem in one line, if there is one; returns whether there was.
bool Unshowable(double ratio, QSize window)
{
    const QString problem = ScaleProblem(ratio, window);
    if (!problem.isEmpty()) qCritical().noquote() << problem;
    return !problem.isEmpty();
}

// The same for a screen's scale alone, before any window is made. At a
// scale far below 1 (1e-7) the screen's size in design pixels no longer fits
// Qt's coordinates (its width overflows), and making a window there would
// compute with it; any window would be less than a pixel, as is one design
// pixel.
bool Unshowable(double ratio, QRect screen)
{
    QString problem = ScaleProblem(ratio, {});
    constexpr qint64 kMost = std::numeric_limits<int>::max();
    const bool measured = qint64{screen.right()} - screen.left() < kMost && qint64{screen.bottom()} - screen.top() < kMost;
    if (problem.isEmpty() && !measured) problem = ScaleProblem(ratio, QSize(1, 1));
    if (!problem.isEmpty()) qCritical().noquote() << problem;
    return !problem.isEmpty();
}

}  // namespace

ui::Folder ProgramDataFolder()
{
    const ui::Folder program = ProgramFolder();
    if (!program) return std::nullopt;
#ifdef Q_OS_MACOS
    if (QDir::fromNativeSeparators(QString::fromStdString(program->string())).endsWith(QLatin1String(".app/Contents/MacOS")))
        return (*program / "../Resources").lexically_normal();
#endif
    std::filesystem::path data = (*program / VELLMAR_DATA_FROM_PROGRAM).lexically_normal();
    // "folder/." normalises to "folder/", which names the same folder as
    // "folder" but does not compare equal to it.
    if (!data.has_filename() && data.has_relative_path()) data = data.parent_path();
    return data;
}

int Run(QApplication& app)
{
    ui::SetDataFolder(ProgramDataFolder());
    // The window caption stays the design's; taskbars read the title from
    // the icon text and from the desktop entry this name points to.
    QApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kProgramName));
    ui::InstallApplicationStyle();

    // The scale of every screen the window may go to, each on its own: Qt's
    // highest of them reads an invalid one as 1.
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (Unshowable(screen->devicePixelRatio(), screen->geometry())) return 1;
    auto Form1 = std::make_unique<ui::TForm1>();
    // The main window is the larger; the About window and hints fit where it does.
    for (const QScreen* screen : screens)
        if (Unshowable(screen->devicePixelRatio(), Form1->size())) return 1;
    AroundMainWindow(*Form1);
    Form1->show();
    // Created for the whole run, never shown: "About..." makes its own.
    auto Form2 = std::make_unique<ui::TForm2>(nullptr, ui::TForm2::Contents::WhenShown);

    const int code = app.exec();
    // The last created goes first.
    Form2.reset();
    Form1.reset();
    return code;
}

}  // namespace vellmar::app
