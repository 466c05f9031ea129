#ifndef VELLMAR_UI_ACCESSIBLE_H
#define VELLMAR_UI_ACCESSIBLE_H

#include <QString>

class QObject;

namespace vellmar::ui {

// What screen readers see of the program's own controls where Qt's standard
// interfaces do not serve: the read-only field and the spin button (drawn by
// hand, without Qt's editor or spin box behind them), the value labels and
// the group boxes' captions (read as text), the hero buttons and the
// pictures (whose press must run the click's handler), a stack of pictures
// (one picture to a reader), the notice (a notification), the About
// window's links, and a menu bar item whose menu has a name of its own.
// Installed once per run, by InstallApplicationStyle().
void InstallAccessibleFactory();

// The hooks a control calls when what it shows changes, so that a screen
// reader hears of a new hero or level. They do nothing while no assistive
// technology is active.
void NotifyCaretMoved(QObject* control, int position);
void NotifySelectionChanged(QObject* control, int start, int end, int caret);
void NotifyTextChanged(QObject* control, const QString& oldText, const QString& newText);
void NotifyValueChanged(QObject* control, int value);
// For an object whose name or description is its own (not a widget's
// property, whose change Qt reports itself).
void NotifyNameChanged(QObject* object);
void NotifyDescriptionChanged(QObject* object);

}  // namespace vellmar::ui

#endif
