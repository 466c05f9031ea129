#ifndef VELLMAR_UI_PLATFORM_NOT_OPENED_H
#define VELLMAR_UI_PLATFORM_NOT_OPENED_H

#include <QString>

#include "ui/platform/documents.h"

namespace vellmar::ui {

// The one line that says why the document of this name does not open: the
// document found that cannot be read, or the folders searched, each quoted,
// those that could not be searched, and those that could not be known.
QString NotOpenedLine(const QString& name, const DocumentLookup& lookup);

}  // namespace vellmar::ui

#endif
