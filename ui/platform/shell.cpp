#include "ui/platform/shell.h"

#include <utility>

#include <QDesktopServices>
#include <QtDebug>

#include "ui/platform/documents.h"
#include "ui/platform/not_opened.h"
#include "ui/platform/target.h"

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

void OpenLocalDocument(const QString& name)
{
    const QUrl url = DocumentAddress(name);
    if (!url.isEmpty()) {
        ShellOpen(url);
        return;
    }
    // Qt's message handler writes to standard error (on Windows, without a
    // console, to the debugger's output).
    qWarning().noquote() << NotOpenedLine(name, LookUpDocument(name));
}

}  // namespace vellmar::ui
