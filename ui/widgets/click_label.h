#ifndef VELLMAR_UI_WIDGETS_CLICK_LABEL_H
#define VELLMAR_UI_WIDGETS_CLICK_LABEL_H

#include <QLabel>

namespace vellmar::ui {

// A label that reports a left click released over it: the About window's
// links.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vellmar::ui

#endif
