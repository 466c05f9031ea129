#ifndef VELLMAR_UI_WIDGETS_PICTURE_BOX_H
#define VELLMAR_UI_WIDGETS_PICTURE_BOX_H

#include <QLabel>
#include <QList>
#include <QPixmap>

#include "ui/painting/scaled_picture.h"

namespace vellmar::ui {

// An icon of the window: Qt's picture label, drawn by hand with its picture
// unscaled at the top-left corner; a multi-line hint, and a click.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(const ScaledPicture& picture, QWidget* parent);

    // Hint lines come separated by carriage returns; the tooltip needs '\n'.
    // An unchanged hint leaves the tooltip alone.
    void SetHint(const QString& text);
    QString Hint() const { return hint_; }
    const ScaledPicture& Picture() const { return picture_; }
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

// Pictures stacked at one spot, of which the window shows one (the topmost
// shown): the primary attribute's three icons. Screen readers see the stack,
// not its pictures: one picture that is always there, whose name,
// description and image are those of the picture shown. Each picture still
// draws, hints and points as its own control.
class PictureStack : public QObject {
    Q_OBJECT
public:
    // The pictures in drawing order, the last on top; all of one parent,
    // which owns the stack too.
    explicit PictureStack(const QList<PictureBox*>& pictures);

    const QList<PictureBox*>& Pictures() const { return pictures_; }
    bool Holds(const QObject* picture) const;
    // The picture on show; nullptr while none is.
    PictureBox* Shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<PictureBox*> pictures_;
    PictureBox* shown_ = nullptr;  // as screen readers were last told
};

}  // namespace vellmar::ui

#endif
