#ifndef VELLMAR_UI_ACCESSIBILITY_ACCESSIBLE_H
#define VELLMAR_UI_ACCESSIBILITY_ACCESSIBLE_H

namespace vellmar::ui {

// What screen readers see of the program's own controls where Qt's standard
// interfaces do not serve: the read-only field, drawn by hand; the spin
// button, whose editor is no control of its own; the value labels and the
// group boxes' captions (read as text); the hero buttons and the pictures
// (whose press must run the click's handler); a stack of pictures (one
// picture to a reader); the notice (a notification); the About window's
// links; and a menu bar item whose menu has a name of its own. Installed
// once per run, by InstallApplicationStyle().
void InstallAccessibleFactory();

}  // namespace vellmar::ui

#endif
