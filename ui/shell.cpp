#include "ui/shell.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtDebug>

#include "core/quoted.h"

namespace vellmar::ui {

namespace fs = std::filesystem;

namespace {

ShellOpener& Opener()
{
    // QDesktopServices goes to xdg-open on Linux and to the shell's own
    // "open" on Windows and macOS.
    static ShellOpener opener;
    return opener;
}

Folder& DataFolder()
{
    static Folder folder = fs::path();
    return folder;
}

QString TextOf(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QString::fromStdWString(path.native()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

// A path as a message shows it: as it is where it is printable text, else
// quoted with its bytes escaped, so that the line shows the folder exactly.
QString Shown(const fs::path& path)
{
#ifdef Q_OS_WIN
    return TextOf(path);
#else
    return QString::fromStdString(QuotedIfNeeded(path.native()));
#endif
}

QUrl FileUrl(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QUrl::fromLocalFile(TextOf(path));
#else
    // A name that is not text in the locale's encoding keeps its bytes,
    // percent-encoded, which is how the desktop's handler reads them.
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) == bytes) return QUrl::fromLocalFile(text);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
#endif
}

struct Search {
    std::vector<fs::path> folders;  // in order; the data folder only if it is another one
    bool currentUnknown = false;
    bool dataUnknown = false;
};

Search DocumentFolders()
{
    Search search;
    std::error_code error;
    // The current folder as the system names it; gone (deleted), it has none.
    const fs::path current = fs::current_path(error);
    if (error || current.empty())
        search.currentUnknown = true;
    else
        search.folders.push_back(current.lexically_normal());
    if (!DataFolder()) {
        search.dataUnknown = true;
    } else if (!DataFolder()->empty()) {
        const fs::path data = DataFolder()->lexically_normal();
        if (search.folders.empty() || data != search.folders.front()) search.folders.push_back(data);
    }
    return search;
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

fs::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return fs::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

Folder SetDataFolder(Folder folder)
{
    // Only a whole path says where the folder is; a relative one would be
    // looked for from wherever the program was started.
    if (folder && !folder->empty() && !folder->is_absolute()) folder.reset();
    return std::exchange(DataFolder(), std::move(folder));
}

QString SetDataFolder(const QString& folder)
{
    const Folder old = SetDataFolder(
        folder.isEmpty() ? Folder(fs::path()) : Folder(NativePath(QDir(folder).absolutePath())));
    return old ? TextOf(*old) : QString();
}

QUrl LocalDocument(const QString& name)
{
    const fs::path file = NativePath(name);
    for (const fs::path& folder : DocumentFolders().folders) {
        std::error_code error;
        if (fs::is_regular_file(folder / file, error)) return FileUrl(folder / file);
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
    const Search search = DocumentFolders();
    QStringList folders;
    for (const fs::path& folder : search.folders) folders.append(Shown(folder));
    QStringList unknown;
    if (search.currentUnknown) unknown.append(QStringLiteral("the current folder"));
    if (search.dataUnknown) unknown.append(QStringLiteral("the program's folder"));
    QString line = QStringLiteral("%1: %2 not found").arg(QCoreApplication::applicationName(), name);
    if (!folders.isEmpty()) line += QStringLiteral(" in ") + folders.join(QStringLiteral(" or "));
    if (!unknown.isEmpty()) {
        line += (folders.isEmpty() ? QStringLiteral(": ") : QStringLiteral("; ")) + unknown.join(QStringLiteral(" and ")) +
                (unknown.size() > 1 ? QStringLiteral(" cannot be known, so they were not searched")
                                    : QStringLiteral(" cannot be known, so it was not searched"));
    }
    // Qt's message handler writes to standard error (on Windows, without a
    // console, to the debugger's output).
    qWarning().noquote() << line;
}

}  // namespace vellmar::ui
