#ifndef VELLMAR_UI_TESTS_SHELL_RECORDER_H
#define VELLMAR_UI_TESTS_SHELL_RECORDER_H

#include <QList>
#include <QUrl>

#include "ui/platform/shell.h"

namespace vellmar::ui::test {

// Catches what the windows hand to the desktop while it lives.
struct ShellRecorder {
    ShellRecorder()
    {
        previous = SetShellOpener([this](const QUrl& url) { calls.append(url); });
    }
    ~ShellRecorder() { SetShellOpener(previous); }
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    QList<QUrl> calls;
    ShellOpener previous;
};

}  // namespace vellmar::ui::test

#endif
