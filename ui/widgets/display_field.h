#ifndef VELLMAR_UI_WIDGETS_DISPLAY_FIELD_H
#define VELLMAR_UI_WIDGETS_DISPLAY_FIELD_H

#include <QLabel>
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

// A label that shows a value the calculator writes (race, damage, armor): Qt's
// label, whose text screen readers read as text, placed character by
// character and read afresh (Orca's flat review keeps a plain label's text
// from when its review began).
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Where the text is drawn: from the top-left corner, one line high.
    QRect TextRect() const;
    // The longest text the label shows, in characters, where the calculator
    // writes texts of different lengths; 0 when unknown. Screen readers are
    // told the text padded to it.
    int ReviewColumns() const { return reviewColumns_; }
    void SetReviewColumns(int columns) { reviewColumns_ = columns; }

private:
    int reviewColumns_ = 0;
};

}  // namespace vellmar::ui

#endif
