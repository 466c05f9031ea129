#include "app/startup.h"

#include <memory>

#include <QApplication>
#include <QDir>

#include "app/platform.h"
#include "ui/design.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/shell.h"

namespace vellmar::app {

QString ProgramDataFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
#ifdef Q_OS_MACOS
    if (program.path().endsWith(QLatin1String(".app/Contents/MacOS")))
        return QDir::cleanPath(program.filePath(QStringLiteral("../Resources")));
#endif
    return QDir::cleanPath(program.filePath(QStringLiteral(VELLMAR_DATA_FROM_PROGRAM)));
}

int Run(QApplication& app)
{
    ui::SetDataFolder(ProgramDataFolder());
    // The window caption stays the design's; taskbars read the title from
    // the icon text and from the desktop entry this name points to.
    QApplication::setApplicationName(QStringLiteral("vellmar-heroes"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vellmar-heroes"));
    ui::InstallApplicationStyle();

    auto Form1 = std::make_unique<ui::TForm1>();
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
