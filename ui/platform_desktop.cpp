// The desktop's side of the platform seams in shell.h and design.h.
#include <QDialog>

#include "ui/design.h"
#include "ui/shell.h"

namespace vellmar::ui {

QUrl DocumentAddress(const QString& name)
{
    return LocalDocument(name);
}

void ShowModal(std::unique_ptr<QDialog> window, std::function<void()> closed)
{
    window->exec();
    window.reset();
    closed();
}

void AddEmbeddedFonts()
{
    // The desktop's fonts are the system's.
}

}  // namespace vellmar::ui
