#include "ui/platform/target.h"

#include <QDialog>

#include "ui/platform/documents.h"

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
