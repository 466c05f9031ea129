#include "ui/shell.h"

#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

namespace vellmar::ui {

namespace {

ShellOpener& Opener()
{
    // QDesktopServices goes to xdg-open on Linux and to the shell's own
    // "open" on Windows and macOS.
    static ShellOpener opener;
    return opener;
}

QString& DataFolder()
{
    static QString folder;
    return folder;
}

// The folders looked in, in order; the data folder only if it is another one.
QStringList DocumentFolders()
{
    QStringList folders{QDir::currentPath()};
    if (!DataFolder().isEmpty()) {
        const QString data = QDir(DataFolder()).absolutePath();
        if (data != folders.front()) folders.append(data);
    }
    return folders;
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

QString SetDataFolder(const QString& folder)
{
    return std::exchange(DataFolder(), folder);
}

QUrl LocalDocument(const QString& name)
{
    for (const QString& folder : DocumentFolders()) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile()) return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return {};
}

void OpenLocalDocument(const QString& name)
{
    const QUrl url = DocumentAddress(name);
    if (!url.isEmpty()) {
        ShellOpen(url);
        return;
    }
    QStringList folders = DocumentFolders();
    for (QString& folder : folders) folder = QDir::toNativeSeparators(folder);
    // Qt's message handler writes to standard error (on Windows, without a
    // console, to the debugger's output).
    qWarning().noquote() << QStringLiteral("%1: %2 not found in %3")
                                .arg(QCoreApplication::applicationName(), name,
                                     folders.join(QStringLiteral(" or ")));
}

}  // namespace vellmar::ui
