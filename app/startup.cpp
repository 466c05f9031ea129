#include "app/startup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include <QApplication>
#include <QDir>

#include "app/host.h"
#include "ui/design.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/shell.h"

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
