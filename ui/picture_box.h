#ifndef VELLMAR_UI_PICTURE_BOX_H
#define VELLMAR_UI_PICTURE_BOX_H

#include <QPixmap>
#include <QWidget>

#include "ui/scaled_picture.h"

namespace vellmar::ui {

// An icon of the window: its picture unscaled at the top-left corner, a
// multi-line hint, and a click.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const ScaledPicture& picture, QWidget* parent);

    // Hint lines come separated by carriage returns; the tooltip needs '\n'.
    // An unchanged hint leaves the tooltip alone.
    void setHint(const QString& text);
    QString hint() const { return hint_; }
    const ScaledPicture& picture() const { return picture_; }
    // Whether a click does anything (only the attack and armor icons).
    bool HasClickAction() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ScaledPicture picture_;
    QString hint_;
    bool pressed_ = false;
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
