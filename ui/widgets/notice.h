#ifndef VELLMAR_UI_WIDGETS_NOTICE_H
#define VELLMAR_UI_WIDGETS_NOTICE_H

#include <QWidget>

namespace vellmar::ui {

// A message for screen readers, spoken as it is given: to assistive
// technology an object of the notification role, which a reader presents
// when it becomes showing ("notification Blade Master") while the keyboard
// focus stays where it is. It has no size, so it draws nothing, takes no
// input and is passed over by a reader's review of the screen.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent);

    // Shows the message anew, so that it is spoken also when it is the one
    // given last.
    void Say(const QString& message);
};

}  // namespace vellmar::ui

#endif
