#ifndef VELLMAR_UI_PLATFORM_SHELL_H
#define VELLMAR_UI_PLATFORM_SHELL_H

#include <functional>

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

// Hands DocumentAddress(name) to the shell. When there is none, no call is
// made and one line on standard error says why (NotOpenedLine).
void OpenLocalDocument(const QString& name);

}  // namespace vellmar::ui

#endif
