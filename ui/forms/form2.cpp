#include "ui/forms/form2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "ui/forms/contacts.h"
#include "ui/forms/design.h"
#include "ui/painting/scaled_picture.h"
#include "ui/platform/desktop_colour.h"
#include "ui/platform/shell.h"

namespace vellmar::ui {

namespace {

constexpr int kWidth = 372;
constexpr int kHeight = 139;
constexpr QPoint kDesignedOffset{520, 237};

const QColor kYellow{255, 255, 0};
const QColor kSilver{192, 192, 192};
const QColor kGrey{128, 128, 128};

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
    p.setX(std::max(monitor.left(), std::min(p.x(), monitor.right() + 1 - size.width())));
    p.setY(std::max(monitor.top(), std::min(p.y(), monitor.bottom() + 1 - size.height())));
    return p;
}

TForm2::TForm2(QWidget* owner, Contents contents)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(kWidth, kHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DesktopColour());
    setPalette(pal);
    setAutoFillBackground(true);
    if (contents == Contents::Now) BuildContents();

    const QScreen* monitor = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (monitor) move(DesignedPlace(monitor->geometry(), size()));
}

void TForm2::setVisible(bool visible)
{
    if (visible && !GroupBox1) BuildContents();
    QDialog::setVisible(visible);
}

void TForm2::BuildContents()
{
    // The desktop colour, which the window was given.
    const QColor background = palette().color(QPalette::Window);

    GroupBox1 = new GroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 369, 137);

    struct LabelDesign {
        int32_t number;
        int y;
        QString text;
        QColor color;
        QFont font;
        void (TForm2::*click)() = nullptr;  // a link's handler
    };
    const QString site = QString::fromUtf8(contacts::kWebSite);
    const LabelDesign labels[] = {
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
    for (const LabelDesign& d : labels) {
        QLabel* label = nullptr;
        if (d.click) {
            auto* link = new ClickLabel(d.text, GroupBox1);
            link->setCursor(Qt::PointingHandCursor);
            connect(link, &ClickLabel::clicked, this, d.click);
            label = link;
        } else {
            label = new QLabel(d.text, GroupBox1);
        }
        label->setObjectName(QStringLiteral("Label%1").arg(d.number));
        label->move(8, d.y);
        label->setFont(d.font);
        label->setTextFormat(Qt::PlainText);
        QPalette lp = label->palette();
        lp.setColor(QPalette::Window, background);
        lp.setColor(QPalette::WindowText, d.color);
        label->setPalette(lp);
        label->setAutoFillBackground(true);
        label->adjustSize();
        Labels[d.number] = label;
    }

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
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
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
