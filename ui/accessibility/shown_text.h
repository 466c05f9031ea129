#ifndef VELLMAR_UI_ACCESSIBILITY_SHOWN_TEXT_H
#define VELLMAR_UI_ACCESSIBILITY_SHOWN_TEXT_H

#include <algorithm>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QWidget>

#include "ui/accessibility/spoken_caption.h"

namespace vellmar::ui {

// A one-line text drawn left-aligned and centred in a box: a reader reads it
// and places each character on screen (flat review, magnifiers). No
// selection, the caret at its start.
//
// A text that changes with the hero is reported with blanks after it, up to
// the longest it can be. Orca's flat review keeps the extent of each text
// from when the review began and reads no further: a longer text would be
// cut ("Undead" for "Undeads"). The blanks are not spoken and take no room.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString Shown() const = 0;
    virtual const QWidget* Owner() const = 0;
    // Where the text is drawn, in the owner's coordinates.
    virtual QRect TextBox() const = 0;
    // The length the text is padded to; 0 for none.
    virtual int Columns() const { return 0; }

    QString Reported() const
    {
        QString reported = Shown();
        if (reported.size() < Columns()) reported.append(QString(Columns() - reported.size(), QLatin1Char(' ')));
        return reported;
    }

    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString reported = Reported();
        const auto size = static_cast<int>(reported.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return reported.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Reported().size()); }
    QRect characterRect(int offset) const override
    {
        // The padding blanks are nowhere on screen.
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics fm(Owner()->font());
        const QRect box = TextBox();
        const int x = box.left() + fm.horizontalAdvance(shown.left(offset));
        const int y = box.top() + (box.height() - fm.height()) / 2;
        const QRect local(x, y, fm.horizontalAdvance(shown.at(offset)), fm.height());
        return {Owner()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point)) return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A control whose drawn text is its text to a reader and, while it has no
// name of its own, its name.
class TextWidgetAccessible : public QAccessibleWidget, public ShownText {
public:
    using QAccessibleWidget::QAccessibleWidget;

    const QWidget* Owner() const override { return widget(); }

    // Both bases name a text(): the object's texts by role, and the shown
    // text by offsets. Each is answered; neither hides the other.
    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// A field whose text is its value and whose name comes from the caption
// label whose buddy it is; read-only unless it has an editor.
class CaptionedFieldAccessible : public TextWidgetAccessible {
public:
    using TextWidgetAccessible::TextWidgetAccessible;

    virtual bool Editable() const { return false; }

    using ShownText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return Shown();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return SpokenCaption(QAccessibleWidget::text(t));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Editable())
            s.editable = true;
        else
            s.readOnly = true;
        return s;
    }
};

}  // namespace vellmar::ui

#endif
