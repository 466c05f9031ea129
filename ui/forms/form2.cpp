/*
 * Builds an About dialog, either in its constructor or the first time it is made visible. A table
 * of text lines drives the labels, and a line with a handler becomes a clickable one whose click
 * passes a web or mail address to ShellOpen. The controls must exist before the show event, which
 * focuses the OK button; pressing that button accepts the dialog, while Escape is swallowed.
 */
#include "ui/forms/form2.h"

#include <vector>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "ui/forms/contacts.h"
#include "ui/forms/design.h"
#include "ui/painting/scaled_picture.h"
#include "ui/platform/desktop_colour.h"
#include "ui/platform/shell.h"
#include "ui/widgets/click_label.h"

namespace vellmar::ui {

namespace {

constexpr int kWidth = 372;
constexpr int kHeight = 139;
constexpr QPoint kDesignedOffset{520, 237};

const QColor kYellow{255, 255, 0};
const QColor kSilver{192, 192, 192};
const QColor kGrey{128, 128, 128};

struct LabelDesign {
    int32_t number;
    int y;
    QString text;
    QColor color;
    QFont font;
    // Null marks plain text. Both MakeLabel and BuildLabels test this pointer, the first to pick
    // the label's class and the second to connect it.
    void (TForm2::*click)() = nullptr;  // a link's handler
};

// The lines from the top, by their design numbers.
std::vector<LabelDesign> DesignedLabels()
{
    const QString site = QString::fromUtf8(contacts::kWebSite);
    return {
        {1, 16, QStringLiteral("Vellmar's Heroes v.") + QLatin1String(kShownVersion), kYellow,
         DesignFont(13, false, true)},
        {2, 40, QStringLiteral("Специально для ") + site, kSilver, DesignFont(11, true), &TForm2::Label2Click},
        {6, 64, QStringLiteral("Автор и программист ") + QString::fromUtf8(contacts::kAuthor) + QLatin1Char('"'),
         kGrey, DesignFont(11, true)},
        {3, 80, QStringLiteral("Буду признателен вашим предложениям и комментариям!"), kGrey,
         DesignFont(11, true)},
        {4, 96, QStringLiteral("E-mail: ") + QString::fromUtf8(contacts::kShownEmail), kSilver,
         DesignFont(11, true), &TForm2::Label4Click},
        {5, 112, QStringLiteral("ICQ: ") + QString::fromUtf8(contacts::kMessenger), kGrey,
         DesignFont(11, true)},
    };
}

// A line of text on the window's background; a link is a label that
// reports its click.
QLabel* MakeLabel(const LabelDesign& d, QWidget* parent, const QColor& background)
{
    // BuildLabels casts the result to ClickLabel under the same test of d.click, so the two
    // conditions must stay alike.
    QLabel* label = d.click ? new ClickLabel(d.text, parent) : new QLabel(d.text, parent);
    label->setObjectName(QStringLiteral("Label%1").arg(d.number));
    label->move(8, d.y);
    label->setFont(d.font);
    label->setTextFormat(Qt::PlainText);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, background);
    lp.setColor(QPalette::WindowText, d.color);
    label->setPalette(lp);
    label->setAutoFillBackground(true);
    // Comes after the font is set, since the size is taken from the text as that font lays it out.
    label->adjustSize();
    return label;
}

}  // namespace

QUrl TForm2::WebSite()
{
    return QUrl(QString::fromUtf8(contacts::kWebSite));
}

QUrl TForm2::MailLink()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(contacts::kContactEmail));
}

QPoint TForm2::DesignedPlace(const QRect& monitor, const QSize& size)
{
    QPoint p = monitor.topLeft() + kDesignedOffset;
    // QRect::right() is left + width - 1, hence the + 1. On an 800 x 600 monitor at 0,0 a
    // 372-pixel-wide window would end at 892, so x drops from 520 to 428, while y stays 237. The
    // outer max wins when the window is larger than the monitor, keeping its top-left corner in
    // view.
    p.setX(std::max(monitor.left(), std::min(p.x(), monitor.right() + 1 - size.width())));
    p.setY(std::max(monitor.top(), std::min(p.y(), monitor.bottom() + 1 - size.height())));
    return p;
}

TForm2::TForm2(QWidget* owner, Contents contents)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About..."));
    // Must precede the move below, which reads size() to keep the window inside the monitor.
    setFixedSize(kWidth, kHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DesktopColour());
    setPalette(pal);
    setAutoFillBackground(true);
    if (contents == Contents::Now) BuildContents();

    // Without an owner the primary screen is used; if there is no screen at all, the window is not
    // moved.
    const QScreen* monitor = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (monitor) move(DesignedPlace(monitor->geometry(), size()));
}

void TForm2::setVisible(bool visible)
{
    // GroupBox1 doubles as the "already built" mark, so the controls are made once. They are made
    // before the base call because that call leads to showEvent, which uses BitBtn1.
    if (visible && !GroupBox1) BuildContents();
    QDialog::setVisible(visible);
}

void TForm2::BuildContents()
{
    GroupBox1 = new GroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 369, 137);
    BuildLabels();
    BuildOkButton();
}

void TForm2::BuildLabels()
{
    // The desktop colour, which the window was given.
    const QColor background = palette().color(QPalette::Window);
    for (const LabelDesign& d : DesignedLabels()) {
        QLabel* label = MakeLabel(d, GroupBox1, background);
        if (d.click) {
            label->setCursor(Qt::PointingHandCursor);
            connect(static_cast<ClickLabel*>(label), &ClickLabel::clicked, this, d.click);
        }
        // Filed by design number, not by position: number 6 is the third line from the top.
        Labels[d.number] = label;
    }
}

void TForm2::BuildOkButton()
{
    // The OK glyph: two 18 x 18 pictures, normal and disabled; the
    // lower-left pixel's colour is see-through.
    BitBtn1 = new QPushButton(GlyphIcon(QStringLiteral("ok-glyph")), QStringLiteral("OK"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(288, 104, 75, 25);
    BitBtn1->setIconSize(QSize(18, 18));
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs at every showing, so the focus returns to OK even if it was elsewhere when the window
    // was hidden.
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Escape.
        event->accept();
        return;
    }
    // Other keys keep the dialog's usual handling, including Enter, which clicks the default
    // button.
    QDialog::keyPressEvent(event);
}

void TForm2::Label2Click()
{
    ShellOpen(WebSite());
}

void TForm2::Label4Click()
{
    ShellOpen(MailLink());
}

}  // namespace vellmar::ui
