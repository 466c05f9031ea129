#ifndef VELLMAR_UI_GROUP_BOX_H
#define VELLMAR_UI_GROUP_BOX_H

#include <QWidget>

namespace vellmar::ui {

// A captioned, etched frame; the caption sits on the top edge 8 pixels in,
// in the box's own font and text colour.
class GroupBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    QString title() const { return title_; }
    // An unchanged title repaints nothing.
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace vellmar::ui

#endif
