#ifndef VELLMAR_UI_HERO_BUTTON_H
#define VELLMAR_UI_HERO_BUTTON_H

#include <QAbstractButton>
#include <QPixmap>

namespace vellmar::ui {

// A picture button of the hero grid: raised when up, sunken with the
// portrait shifted by a pixel when down. Checkable, mouse only. The portrait
// comes with its see-through pixels already applied.
class HeroButton : public QAbstractButton {
    Q_OBJECT
public:
    HeroButton(const QImage& portrait, QWidget* parent);

    QSize sizeHint() const override { return {38, 38}; }
    const QPixmap& portrait() const { return portrait_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap portrait_;
};

}  // namespace vellmar::ui

#endif
