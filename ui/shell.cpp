#include "ui/shell.h"

#include <QDesktopServices>
#include <QDir>

namespace vellmar::ui {

namespace {

ShellOpener& Opener()
{
    // QDesktopServices goes to xdg-open on Linux and to the shell's own
    // "open" on Windows and macOS.
    static ShellOpener opener;
    return opener;
}

}  // namespace

void ShellOpen(const QUrl& url)
{
    if (Opener())
        Opener()(url);
    else
        QDesktopServices::openUrl(url);
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

QUrl LocalDocument(const QString& name)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}

}  // namespace vellmar::ui
