#ifndef VELLMAR_UI_ACCESSIBLE_H
#define VELLMAR_UI_ACCESSIBLE_H

#include <QString>

class QObject;

namespace vellmar::ui {

// What screen readers see of the program's own controls: each control class
// gets the accessible form of the standard control it stands for (group box,
// read-only field, spin button, picture, radio button, link), through Qt's
// accessibility interfaces. Installed once per run, by
// InstallApplicationStyle().
void InstallAccessibleFactory();

// The hooks a control calls when what it shows changes, so that a screen
// reader hears of a new hero or level. They do nothing while no assistive
// technology is active.
void NotifyNameChanged(QObject* control);
void NotifyTextChanged(QObject* control, const QString& oldText, const QString& newText);
void NotifyValueChanged(QObject* control, int value);

}  // namespace vellmar::ui

#endif
