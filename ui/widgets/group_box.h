#ifndef VELLMAR_UI_WIDGETS_GROUP_BOX_H
#define VELLMAR_UI_WIDGETS_GROUP_BOX_H

#include <QGroupBox>
#include <QWidget>

namespace vellmar::ui {

// A captioned, etched frame: Qt's group box, drawn by hand. The caption sits
// on the top edge 8 pixels in, in the box's own font and text colour, with
// the blanks that pad it off the frame; the group box itself (and so its
// accessible name) has the caption without them.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // The caption as drawn.
    QString title() const { return title_; }
    // An unchanged title repaints nothing.
    void setTitle(const QString& title);
    // Where the caption's text without its blanks is drawn.
    QRect NameRect() const;
    // The longest caption the box shows, without its blanks, in characters;
    // 0 when unknown. Screen readers are told the caption padded to it.
    int ReviewColumns() const { return reviewColumns_; }
    void SetReviewColumns(int columns) { reviewColumns_ = columns; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    int reviewColumns_ = 0;
};

// An etched, lowered frame drawn beneath the hero buttons.
class Bevel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellmar::ui

#endif
