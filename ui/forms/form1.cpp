#include "ui/forms/form1.h"

#include <cmath>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "core/headless.h"
#include "ui/accessibility/spoken_caption.h"
#include "ui/forms/design.h"
#include "ui/forms/form2.h"
#include "ui/painting/pictures.h"
#include "ui/painting/scaled_picture.h"
#include "ui/platform/shell.h"
#include "ui/platform/target.h"
#include "ui/style/hints.h"

namespace vellmar::ui {

namespace {

constexpr int kClientWidth = 500;
constexpr int kClientHeight = 236;
constexpr int kButtonPitch = 36;  // the buttons' side less 2: neighbours overlap by 2
constexpr int kGridOrigin = 8;
// Buttons 22 to 24 keep the arrow cursor.
constexpr int kLastHandCursorButton = 21;

void Paint(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The ink of a glyph like a bold "4" reaches past its advance; one pixel
// more keeps the antialiased edge, as a label's own size hint does.
int TextWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF fm(font);
    const qreal ink = fm.boundingRect(text).right();
    return static_cast<int>(std::ceil(std::max(fm.horizontalAdvance(text), ink))) + 1;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kMainCaption);
    setWindowIconText(kApplicationTitle);
    setWindowIcon(ProgramIcon());

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    Paint(client, Qt::black, Qt::white);
    setCentralWidget(client);

    BuildHeroGrid();
    GroupBox1 = MakeGroupBox(QStringLiteral("GroupBox1"), 168, QString());
    GroupBox2 = MakeGroupBox(QStringLiteral("GroupBox2"), 336, QStringLiteral(" Statistics "));
    BuildLabels();
    BuildGroupBox1();
    BuildGroupBox2();
    BuildMenu();
    LabelFields();
    FitReviewToTexts();
    // The slots start as designed, from the table the window-less view
    // starts from too.
    for (const TextSlot slot : AllSlots<TextSlot>()) Write(slot, kTextSlotDesign[slot].Text);
    for (const FlagSlot slot : AllSlots<FlagSlot>()) Write(slot, kFlagSlotDesign[slot].On);

    // The menu bar is laid out at its height for the window's width, which
    // can be a pixel less than its size hint. Fixed at that height, it stays
    // so when the platform measures it again later (Windows does at a scale
    // factor), and the client area keeps its design size.
    QMenuBar* bar = menuBar();
    const int forWidth = bar->heightForWidth(std::max(kClientWidth, bar->minimumWidth()));
    const int barHeight = forWidth >= 0 ? forWidth : bar->sizeHint().height();
    bar->setFixedHeight(barHeight);
    setFixedSize(kClientWidth, kClientHeight + barHeight);
    Centre();
}

QPoint TForm1::CentredOn(const QRect& screen, const QRect& available, const QSize& outer)
{
    // Centred, a window larger than the screen (a large scale on a small
    // screen) would put its menu and caption off it, out of reach.
    return {outer.width() > screen.width() ? available.x() : screen.x() + (screen.width() - outer.width()) / 2,
            outer.height() > screen.height() ? available.y() : screen.y() + (screen.height() - outer.height()) / 2};
}

void TForm1::Centre()
{
    // Until a window manager has framed the window its frame is the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredOn(screen->geometry(), screen->availableGeometry(), frameGeometry().size()));
}

void TForm1::moveEvent(QMoveEvent* event)
{
    // The frame is known once the window manager has put it round the
    // window, which it reports by moving the window: centre it again then,
    // frame and all, once.
    if (!framedCentre_ && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        framedCentre_ = true;
        Centre();
    }
    QMainWindow::moveEvent(event);
}

TForm1::~TForm1() = default;

void TForm1::FitToText(int32_t n)
{
    // Labels size themselves to their text with the left edge fixed. Only
    // the value labels are measured again, when their text changes.
    QLabel* label = Label(n);
    label->resize(TextWidth(label->font(), label->text()), label->height());
}

void TForm1::BuildHeroGrid()
{
    Bevel1 = new Bevel(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 3, 161, 230);

    HeroGroup = new QButtonGroup(this);
    HeroGroup->setExclusive(true);
    // Created in order, so that of two overlapping buttons the later one is
    // on top and takes the press.
    for (int n = 1; n <= kHeroCount; ++n) {
        const QString name = QStringLiteral("hero%1").arg(n, 2, 10, QLatin1Char('0'));
        auto* b = new HeroButton(ScaledPicture(name, SeeThrough::LowerLeftColour), client);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        const int column = (n - 1) % 4;
        const int row = (n - 1) / 4;
        b->setGeometry(kGridOrigin + kButtonPitch * column, kGridOrigin + kButtonPitch * row,
                       HeroButton::kSide, HeroButton::kSide);
        if (n <= kLastHandCursorButton) b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(QString::fromUtf8(RosterTable()[n].Name));
        HeroGroup->addButton(b, n);
        SpeedButtons[n] = b;
    }
    SpeedButton(1)->setChecked(true);
    connect(HeroGroup, &QButtonGroup::idClicked, this, &TForm1::SpeedButtonClick);
}

GroupBox* TForm1::MakeGroupBox(const QString& name, int x, const QString& title)
{
    auto* box = new GroupBox(client);
    box->setObjectName(name);
    box->setGeometry(x, 0, 161, 233);
    box->setFont(FontOf(TextStyle::Group));
    Paint(box, Qt::black, ColorOf(TextStyle::Group));
    box->setTitle(title);
    return box;
}

void TForm1::BuildLabels()
{
    struct LabelDesign {
        int group;  // 1 or 2
        int x, y, height;
        const char* text;
        TextStyle style;
    };
    using S = TextStyle;
    static constexpr LabelDesign kLabels[] = {
        {1, 8, 24, 13, "Race:", S::Caption},
        {1, 8, 56, 13, "Level:", S::Caption},
        {1, 8, 88, 13, "Damage:", S::Caption},
        {1, 8, 120, 13, "Armor:", S::Caption},
        {1, 72, 24, 13, "", S::SmallValue},  // Label5 to Label7 are slots
        {1, 72, 88, 16, "", S::LargeValue},
        {1, 88, 120, 16, "", S::LargeValue},
        {1, 8, 152, 13, "Primary Attribute:", S::Caption},
        {2, 8, 24, 13, "Strength:", S::Caption},
        {2, 8, 56, 13, "Agility:", S::Caption},
        {2, 8, 88, 13, "Intelligence:", S::Caption},
        {2, 24, 128, 13, "Health:", S::Caption},
        {2, 100, 128, 13, "Mana:", S::Caption},
    };
    static_assert(std::ssize(kLabels) == decltype(Labels)::size());
    for (int32_t i = 0; i < Labels.size(); ++i) {
        const LabelDesign& d = kLabels[i];
        QWidget* group = d.group == 1 ? GroupBox1 : GroupBox2;
        const QString text = QString::fromLatin1(d.text);
        const bool value = d.style == S::SmallValue || d.style == S::LargeValue;
        QLabel* label = value ? new ValueLabel(text, group) : new QLabel(text, group);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(FontOf(d.style));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        Paint(label, Qt::black, ColorOf(d.style));
        label->setGeometry(d.x, d.y, 0, std::max(d.height, QFontMetrics(label->font()).height()));
        Labels[i + 1] = label;
        FitToText(i + 1);
    }
}

void TForm1::BuildGroupBox1()
{
    struct ImageDesign {
        int y;
        const char* picture;
        const char* accessibleName;
    };
    // Names are read by a voice: no colon, which it would speak.
    static constexpr ImageDesign kImages[] = {
        {80, "attack", "Attack type, hero"},
        {112, "armor", "Armor type, hero"},
        {144, "strength", "Primary attribute, strength"},
        {144, "agility", "Primary attribute, agility"},
        {144, "intelligence", "Primary attribute, intelligence"},
    };
    static_assert(std::ssize(kImages) == decltype(Images)::size());
    for (int32_t i = 0; i < Images.size(); ++i) {
        auto* image =
            new PictureBox(ScaledPicture(QString::fromLatin1(kImages[i].picture)), GroupBox1);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(128, kImages[i].y, 25, 25);
        image->setCursor(Qt::PointingHandCursor);
        image->setAccessibleName(QString::fromLatin1(kImages[i].accessibleName));
        Paint(image, Qt::black, Qt::white);
        Images[i + 1] = image;
    }
    connect(Image(kAttackImage), &PictureBox::clicked, this, &TForm1::Image1Click);
    connect(Image(kArmorImage), &PictureBox::clicked, this, &TForm1::Image2Click);
    PrimaryIcon = new PictureStack({Image(kStrengthImage), Image(kAgilityImage), Image(kIntelligenceImage)});
    PrimaryIcon->setObjectName(QStringLiteral("PrimaryIcon"));
    HeroNotice = new Notice(GroupBox1);
    HeroNotice->setObjectName(QStringLiteral("HeroNotice"));

    const SpinEditDesign& designed = kSpinEditDesign[kLevelSpinEdit];
    auto* level = new SpinField(designed.MinValue, designed.MaxValue, designed.Value, GroupBox1);
    level->setObjectName(QStringLiteral("SpinEdit1"));
    level->setGeometry(72, 48, 41, 22);
    level->setFont(FontOf(TextStyle::Field));
    QPalette pal = level->palette();
    pal.setColor(QPalette::Text, ColorOf(TextStyle::Field));
    level->setPalette(pal);
    SpinEdits[kLevelSpinEdit] = level;
    connect(level, &SpinField::changed, this, &TForm1::SpinEdit1Change);
}

void TForm1::BuildGroupBox2()
{
    using S = TextStyle;
    const auto field = [this](int x, const QString& name, TextStyle style) {
        auto* edit = new DisplayField(GroupBox2);
        edit->setObjectName(name);
        edit->setGeometry(x, 144, 41, 21);
        edit->setFont(FontOf(style));
        edit->setEnabled(false);
        UseLegibleDisabledText(edit);
        return edit;
    };
    Edit1 = field(24, QStringLiteral("Edit1"), S::Field);
    Edit2 = field(96, QStringLiteral("Edit2"), S::Group);

    static constexpr int kBoxTops[] = {16, 48, 80};
    for (int32_t i = 0; i < std::ssize(kBoxTops); ++i) {
        const int32_t n = kStrengthSpinEdit + i;
        const SpinEditDesign& d = kSpinEditDesign[n];
        auto* box = new SpinField(d.MinValue, d.MaxValue, d.Value, GroupBox2,
                                  SpinField::Kind::DisplayOnly);
        box->setObjectName(QStringLiteral("SpinEdit%1").arg(n));
        box->setGeometry(88, kBoxTops[i], 49, 22);
        box->setFont(FontOf(TextStyle::Group));
        box->setEnabled(false);
        UseLegibleDisabledText(box);
        SpinEdits[n] = box;
    }
}

void TForm1::LabelFields()
{
    // A caption names the field beside it for screen readers (the labelled-by
    // relation); no caption has a mnemonic, so this adds no shortcut.
    for (const auto& [caption, figure] : kCaptionedFigures) Label(caption)->setBuddy(FieldOf(figure));
    // Every caption is spoken without the colon that ends it on screen.
    for (QLabel* label : Labels)
        if (const QString name = SpokenCaption(label->text()); name != label->text()) label->setAccessibleName(name);
    // The level field is named after its caption instead of labelled by it:
    // a reader says a focused field's label and its name both ("Level spin
    // button Level 1"), and the name is what every reader has.
    SpinEdit(kLevelSpinEdit)->setAccessibleName(Label(kLevelCaption)->accessibleName());
}

QWidget* TForm1::FieldOf(std::variant<TextSlot, NumberSlot> figure) const
{
    if (const auto* number = std::get_if<NumberSlot>(&figure)) return SpinEdit(SpinEditOf(*number).SpinEdit);
    switch (std::get<TextSlot>(figure)) {
    case TextSlot::Label5Caption: return Label(kRaceLabel);
    case TextSlot::Label6Caption: return Label(kDamageLabel);
    case TextSlot::Label7Caption: return Label(kArmorLabel);
    case TextSlot::Edit1Text: return Edit1;
    case TextSlot::Edit2Text: return Edit2;
    default: return nullptr;
    }
}

void TForm1::FitReviewToTexts()
{
    // The hero's name and race are of the roster's lengths; screen readers
    // get each padded to the longest (see ReviewColumns).
    qsizetype name = 0;
    qsizetype race = 0;
    for (int32_t n = 1; n <= kHeroCount; ++n) {
        name = std::max(name, SlotText(RosterTable()[n].Name).size());
        race = std::max(race, SlotText(RaceLabel(n)).size());
    }
    GroupBox1->SetReviewColumns(static_cast<int>(name));
    static_cast<ValueLabel*>(Label(kRaceLabel))->SetReviewColumns(static_cast<int>(race));
}

void TForm1::DescribeLevelField(const QString& hero)
{
    // The focus stays in the level field when a hero is chosen, so the field
    // says whose level it is: "Where am I" reads it with the field.
    SpinField* level = SpinEdit(kLevelSpinEdit);
    if (level->accessibleDescription() != hero) level->setAccessibleDescription(hero);
}

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    File1 = bar->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    Exit1 = File1->addAction(QStringLiteral("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    N1 = new QMenu(QStringLiteral("?"), bar);
    N1->setObjectName(QStringLiteral("N1"));
    // What a screen reader calls the "?" menu; named before it joins the bar,
    // whose item takes its name from it.
    N1->setAccessibleName(QStringLiteral("Help"));
    bar->addMenu(N1);
    About1 = N1->addAction(QStringLiteral("About..."));
    About1->setObjectName(QStringLiteral("About1"));
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

// --- display slots

void TForm1::Write(TextSlot slot, std::string_view text)
{
    // Most slots keep their text from one level to the next; an unchanged
    // text costs no relayout (the widgets skip such writes themselves, the
    // labels here, since they are also resized).
    const QString t = SlotText(text);
    const auto caption = [&](int32_t label) {
        QLabel* l = Label(label);
        if (l->text() == t) return;
        l->setText(t);
        FitToText(label);
    };
    const auto hint = [&](int32_t image) { Image(image)->SetHint(t); };
    const auto field = [&](DisplayField* edit) { edit->setText(t); };
    switch (slot) {
    case TextSlot::GroupBox1Caption:
        GroupBox1->setTitle(t);
        DescribeLevelField(t.trimmed());
        break;
    case TextSlot::Label5Caption: caption(kRaceLabel); break;
    case TextSlot::Label6Caption: caption(kDamageLabel); break;
    case TextSlot::Label7Caption: caption(kArmorLabel); break;
    case TextSlot::Image1Hint: hint(kAttackImage); break;
    case TextSlot::Image2Hint: hint(kArmorImage); break;
    case TextSlot::Image3Hint: hint(kStrengthImage); break;
    case TextSlot::Image4Hint: hint(kAgilityImage); break;
    case TextSlot::Image5Hint: hint(kIntelligenceImage); break;
    case TextSlot::Edit1Text: field(Edit1); break;
    case TextSlot::Edit2Text: field(Edit2); break;
    case TextSlot::Count: break;
    }
    if (mirror_) mirror_->Write(slot, text);
}

void TForm1::Write(FlagSlot slot, bool on)
{
    switch (slot) {
    case FlagSlot::Image3Visible: Image(kStrengthImage)->setVisible(on); break;
    case FlagSlot::Image4Visible: Image(kAgilityImage)->setVisible(on); break;
    case FlagSlot::Image5Visible: Image(kIntelligenceImage)->setVisible(on); break;
    case FlagSlot::Count: break;
    }
    if (mirror_) mirror_->Write(slot, on);
}

void TForm1::Write(NumberSlot slot, int32_t value)
{
    WriteNumber(SpinEdit(SpinEditOf(slot).SpinEdit)->Model(), slot, value);
    if (mirror_) mirror_->Write(slot, value);
}

int32_t TForm1::SpinEdit1Value()
{
    return SpinEdit(kLevelSpinEdit)->Model().Value();
}

// --- handlers

void TForm1::showEvent(QShowEvent* event)
{
    // The window is activated as it is first shown. Without a window manager
    // (or before it answers) X11 may never report that, so the first show
    // counts as the first activation; either way the sequence runs once.
    FormActivate();
    QMainWindow::showEvent(event);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
        // Each activation only hands the focus back to the level field.
        SpinEdit(kLevelSpinEdit)->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QMainWindow::event(event);
}

void TForm1::FormActivate()
{
    if (core_.Activated()) return;
    SetHintPause(0);
    for (PictureBox* image : Images) image->setToolTipDuration(kHintHidePause);
    core_.FormActivate();
}

void TForm1::SpinEdit1Change()
{
    core_.SpinEdit1Change();
}

void TForm1::SpeedButtonClick(int N)
{
    const QString shown = GroupBox1->title();
    core_.SpeedButtonClick(N);
    // The focus stays in the level field, which speaks only the level (when
    // it changes): a notice says whose figures the window now shows.
    if (GroupBox1->title() != shown) HeroNotice->Say(GroupBox1->title().trimmed());
}

void TForm1::Image1Click()
{
    OpenLocalDocument(QStringLiteral("armor.html"));
}

void TForm1::Image2Click()
{
    // Both icons open the same page.
    Image1Click();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::About1Click()
{
    // Window managers give the activation back to the owner; without one
    // (or on the offscreen platform) nobody would.
    ShowModal(std::make_unique<TForm2>(this), [this] { activateWindow(); });
}

}  // namespace vellmar::ui
