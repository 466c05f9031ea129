#ifndef VELLMAR_UI_PLATFORM_SHELL_H
#define VELLMAR_UI_PLATFORM_SHELL_H

#include <filesystem>
#include <functional>
#include <optional>

#include <QString>
#include <QUrl>

namespace vellmar::ui {

// Hands a document, web address or mail link to the desktop's default
// handler. The one seam between the windows and the desktop, so tests can
// record the calls instead of starting a browser. The result is not shown.
void ShellOpen(const QUrl& url);

// Replaces the opener (nullptr restores the desktop's); returns the old one.
using ShellOpener = std::function<void(const QUrl&)>;
ShellOpener SetShellOpener(ShellOpener opener);

// A folder as the file system names it: on Linux its bytes, which need not
// be text in the locale's encoding. Empty (std::nullopt) where it cannot be
// known; such a folder is not searched.
using Folder = std::optional<std::filesystem::path>;

// A path given as Qt's text, as the file system names it.
std::filesystem::path NativePath(const QString& path);

// The program's own data folder, where an install puts its documents; start-up
// sets it (an empty path, the default, means none). Returns the old one.
Folder SetDataFolder(Folder folder);
QString SetDataFolder(const QString& folder);

// The document of this name in the process's current directory, else in the
// data folder; an empty URL when neither holds it, or when the first that
// holds it cannot be read. A folder that cannot be searched is passed over.
QUrl LocalDocument(const QString& name);

// Hands DocumentAddress(name) to the shell. When there is none, no call is made
// and one line on standard error says why: the document found that cannot be
// read, or the folders searched, each quoted, those that could not be
// searched, and those that could not be known.
void OpenLocalDocument(const QString& name);

}  // namespace vellmar::ui

#endif
