#include "ui/platform/target.h"

#include <utility>

#include <QDialog>
#include <QFontDatabase>
#include <QtDebug>

namespace vellmar::ui {

QUrl DocumentAddress(const QString& name)
{
    // Relative: the browser resolves it against the page, and Qt opens it
    // in a new tab.
    return QUrl(name);
}

void ShowModal(std::unique_ptr<QDialog> window, std::function<void()> closed)
{
    // exec() would need a nested loop, which in the browser means asyncify
    // (a third larger program) and, in this Qt, a loop that never sleeps.
    // An application-modal window blocks the others just the same.
    QDialog* shown = window.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setWindowModality(Qt::ApplicationModal);
    QObject::connect(shown, &QDialog::finished, shown, [closed = std::move(closed)] { closed(); });
    shown->show();
}

void AddEmbeddedFonts()
{
    // The browser has no system fonts for Qt: the stand-in face is built in.
    static bool added = false;
    if (std::exchange(added, true)) return;
    for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qWarning() << "Cannot load the embedded font" << file;
}

}  // namespace vellmar::ui
