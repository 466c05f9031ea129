#ifndef VELLMAR_UI_DISPLAY_FIELD_H
#define VELLMAR_UI_DISPLAY_FIELD_H

#include <QWidget>

namespace vellmar::ui {

// A disabled one-line text field that only shows a value: drawn as a sunken
// field with grey text. No editor behind it, since nobody types here and a
// line editor costs more to update than the whole figure it shows.
class DisplayField : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    QString text() const { return text_; }
    void setText(const QString& text);
    // Where the text is drawn.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace vellmar::ui

#endif
