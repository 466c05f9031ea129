#ifndef VELLMAR_UI_SHELL_H
#define VELLMAR_UI_SHELL_H

#include <functional>

#include <QUrl>

namespace vellmar::ui {

// Hands a document, web address or mail link to the desktop's default
// handler. The one seam between the windows and the desktop, so tests can
// record the calls instead of starting a browser. The result is not shown.
void ShellOpen(const QUrl& url);

// Replaces the opener (nullptr restores the desktop's); returns the old one.
using ShellOpener = std::function<void(const QUrl&)>;
ShellOpener SetShellOpener(ShellOpener opener);

// A document of this name in the process's current directory.
QUrl LocalDocument(const QString& name);

}  // namespace vellmar::ui

#endif
