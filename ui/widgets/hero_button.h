#ifndef VELLMAR_UI_WIDGETS_HERO_BUTTON_H
#define VELLMAR_UI_WIDGETS_HERO_BUTTON_H

#include <QPixmap>
#include <QRadioButton>

#include "ui/painting/scaled_picture.h"

namespace vellmar::ui {

// A picture button of the hero grid: raised when up, sunken with the
// portrait shifted by a pixel when down. Checkable, mouse only. The portrait
// comes with its see-through pixels already applied. One of the grid's
// exclusive group, as Qt's radio button, with the whole face to press.
class HeroButton : public QRadioButton {
    Q_OBJECT
public:
    HeroButton(const ScaledPicture& portrait, QWidget* parent);

    // The design's button is a square of this side.
    static constexpr int kSide = 38;

    QSize sizeHint() const override { return {kSide, kSide}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The 1x portrait.
    const QPixmap& Portrait() const { return portrait_.Standard(); }
    const ScaledPicture& ScaledPortrait() const { return portrait_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    ScaledPicture portrait_;
};

}  // namespace vellmar::ui

#endif
