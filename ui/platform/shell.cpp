#include "ui/platform/shell.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtDebug>

#include "core/quoted.h"
#include "ui/platform/target.h"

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

// A path as a message shows it: quoted as the shell reads it back, so that a
// reader sees where each name ends ('/tmp/a or b') and, with the bytes that
// are not printable text escaped, exactly which folder it is.
QString Shown(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(Quoted(TextOf(path).toStdString()));
#else
    return QString::fromStdString(Quoted(path.native()));
#endif
}

// Why the file cannot be opened for reading, or nothing. Opened rather than
// asked about (access()): the desktop's handler runs with this process's
// rights and opens it, which is what counts, for root as for anyone.
std::string CannotRead(const fs::path& file)
{
#ifdef Q_OS_WIN
    const int fd = _wopen(file.c_str(), _O_RDONLY | _O_BINARY);
#else
    // Not blocking on a file that turned into a pipe since it was looked at.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
#endif
    if (fd < 0) return std::generic_category().message(errno);
#ifdef Q_OS_WIN
    _close(fd);
#else
    close(fd);
#endif
    return {};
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

// Where a document was looked for and what was found.
struct Lookup {
    QUrl url;                   // the readable document; empty when there is none
    fs::path unreadable;        // else the document that is there but cannot be read,
    std::string unreadableWhy;  // and why
    std::vector<fs::path> searched;  // the folders that do not hold it
    std::vector<std::pair<fs::path, std::string>> unsearchable;  // folders that could not be searched, and why
    Search search;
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

namespace {

// The first folder that holds the document decides: it opens if it can be
// read, and if it cannot, nothing opens, rather than another copy the user
// did not choose. A folder that cannot be searched is passed over, as its
// document could not be opened either.
Lookup LookUp(const QString& name)
{
    Lookup lookup;
    lookup.search = DocumentFolders();
    const fs::path file = NativePath(name);
    for (const fs::path& folder : lookup.search.folders) {
        std::error_code error;
        const fs::file_status status = fs::status(folder / file, error);
        if (status.type() == fs::file_type::not_found || (!error && !fs::is_regular_file(status))) {
            lookup.searched.push_back(folder);
        } else if (error) {
            lookup.unsearchable.emplace_back(folder, error.message());
        } else if (std::string why = CannotRead(folder / file); !why.empty()) {
            lookup.unreadable = folder;
            lookup.unreadableWhy = std::move(why);
            return lookup;
        } else {
            lookup.url = FileUrl(folder / file);
            return lookup;
        }
    }
    return lookup;
}

// The one line that says why no document opens.
QString NotOpenedLine(const QString& name, const Lookup& lookup)
{
    const QString program = QCoreApplication::applicationName();
    if (!lookup.unreadable.empty()) {
        return QStringLiteral("%1: %2 in %3 cannot be read: %4")
            .arg(program, name, Shown(lookup.unreadable), QString::fromStdString(lookup.unreadableWhy));
    }
    QStringList folders;
    for (const fs::path& folder : lookup.searched) folders.append(Shown(folder));
    QStringList notes;
    for (const auto& [folder, why] : lookup.unsearchable)
        notes.append(QStringLiteral("%1 cannot be searched: %2").arg(Shown(folder), QString::fromStdString(why)));
    QStringList unknown;
    if (lookup.search.currentUnknown) unknown.append(QStringLiteral("the current folder"));
    if (lookup.search.dataUnknown) unknown.append(QStringLiteral("the program's folder"));
    if (!unknown.isEmpty()) {
        notes.append(unknown.join(QStringLiteral(" and ")) +
                     (unknown.size() > 1 ? QStringLiteral(" cannot be known, so they were not searched")
                                         : QStringLiteral(" cannot be known, so it was not searched")));
    }
    QString line = QStringLiteral("%1: %2 not found").arg(program, name);
    if (!folders.isEmpty()) line += QStringLiteral(" in ") + folders.join(QStringLiteral(" or "));
    if (!notes.isEmpty())
        line += (folders.isEmpty() ? QStringLiteral(": ") : QStringLiteral("; ")) + notes.join(QStringLiteral("; "));
    return line;
}

}  // namespace

QUrl LocalDocument(const QString& name)
{
    return LookUp(name).url;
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
    qWarning().noquote() << NotOpenedLine(name, LookUp(name));
}

}  // namespace vellmar::ui
