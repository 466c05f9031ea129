#include "ui/platform/not_opened.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/quoted.h"

namespace vellmar::ui {

namespace fs = std::filesystem;

namespace {

// A path as a message shows it: quoted as the shell reads it back, so that a
// reader sees where each name ends ('/tmp/a or b') and, with the bytes that
// are not printable text escaped, exactly which folder it is.
QString Shown(const fs::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdString(Quoted(PathText(path).toStdString()));
#else
    return QString::fromStdString(Quoted(path.native()));
#endif
}

}  // namespace

QString NotOpenedLine(const QString& name, const DocumentLookup& lookup)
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
    if (lookup.currentUnknown) unknown.append(QStringLiteral("the current folder"));
    if (lookup.dataUnknown) unknown.append(QStringLiteral("the program's folder"));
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

}  // namespace vellmar::ui
