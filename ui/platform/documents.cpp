#include "ui/platform/documents.h"

#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace vellmar::ui {

namespace fs = std::filesystem;

namespace {

Folder& DataFolder()
{
    static Folder folder = fs::path();
    return folder;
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
    return QUrl::fromLocalFile(PathText(path));
#else
    // A name that is not text in the locale's encoding keeps its bytes,
    // percent-encoded, which is how the desktop's handler reads them.
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) == bytes) return QUrl::fromLocalFile(text);
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
#endif
}

// The folders to search in order, the data folder only if it is another
// one; those that cannot be known are marked in `lookup`.
std::vector<fs::path> DocumentFolders(DocumentLookup& lookup)
{
    std::vector<fs::path> folders;
    std::error_code error;
    // The current folder as the system names it; gone (deleted), it has none.
    const fs::path current = fs::current_path(error);
    if (error || current.empty())
        lookup.currentUnknown = true;
    else
        folders.push_back(current.lexically_normal());
    if (!DataFolder()) {
        lookup.dataUnknown = true;
    } else if (!DataFolder()->empty()) {
        const fs::path data = DataFolder()->lexically_normal();
        if (folders.empty() || data != folders.front()) folders.push_back(data);
    }
    return folders;
}

}  // namespace

fs::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return fs::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString PathText(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QString::fromStdWString(path.native()));
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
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
    return old ? PathText(*old) : QString();
}

// The first folder that holds the document decides: it opens if it can be
// read, and if it cannot, nothing opens, rather than another copy the user
// did not choose. A folder that cannot be searched is passed over, as its
// document could not be opened either.
DocumentLookup LookUpDocument(const QString& name)
{
    DocumentLookup lookup;
    const fs::path file = NativePath(name);
    for (const fs::path& folder : DocumentFolders(lookup)) {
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

QUrl LocalDocument(const QString& name)
{
    return LookUpDocument(name).url;
}

}  // namespace vellmar::ui
