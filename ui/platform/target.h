#ifndef VELLMAR_UI_PLATFORM_TARGET_H
#define VELLMAR_UI_PLATFORM_TARGET_H

#include <functional>
#include <memory>

#include <QString>
#include <QUrl>

class QDialog;

namespace vellmar::ui {

// What the desktop and the browser do differently, one file each
// (target_desktop.cpp, target_web.cpp).

// Where the platform has the document of this name: on the desktop
// LocalDocument(name); in the browser an address beside the page, whose
// files the program cannot see.
QUrl DocumentAddress(const QString& name);

// Shows `window` application-modal and runs `closed` once it has closed. On
// the desktop in a nested event loop, deleting the window and returning
// after `closed`; in the browser, which has no nested loop, it returns at
// once and the window deletes itself on closing.
void ShowModal(std::unique_ptr<QDialog> window, std::function<void()> closed);

// Adds the fonts the build embeds, where the platform has none of its own
// (the browser); elsewhere nothing. InstallApplicationStyle() calls it.
void AddEmbeddedFonts();

}  // namespace vellmar::ui

#endif
