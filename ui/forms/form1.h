#ifndef VELLMAR_UI_FORMS_FORM1_H
#define VELLMAR_UI_FORMS_FORM1_H

#include <array>
#include <string_view>
#include <variant>

#include <QButtonGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include "core/calculator.h"
#include "core/display.h"
#include "core/one_based.h"
#include "ui/forms/design.h"
#include "ui/widgets/display_field.h"
#include "ui/widgets/group_box.h"
#include "ui/widgets/hero_button.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/spin_field.h"

namespace vellmar::ui {

// A display slot's text as the core writes it, in UTF-8.
inline QString SlotText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main window: the hero grid, the hero's group and the statistics. It
// shows what the calculator writes into its display slots and hands the
// user's clicks and keys to the calculator; it computes no figure itself.
class TForm1 : public QMainWindow, public DisplaySlots {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Display slots.
    void Write(TextSlot slot, std::string_view text) override;
    void Write(FlagSlot slot, bool on) override;
    void Write(NumberSlot slot, int32_t value) override;
    int32_t SpinEdit1Value() override;

    const Calculator& Core() const { return core_; }

    // Another view that gets every slot write after the window has shown
    // it (the browser page's mirror for screen readers); nullptr for none.
    void MirrorTo(DisplaySlots* mirror) { mirror_ = mirror; }

    // Where a window of `outer` size, frame included, stands centred on
    // `screen`; along a side where it is larger than the screen, it starts
    // at the edge of the screen's `available` area instead.
    static QPoint CentredOn(const QRect& screen, const QRect& available, const QSize& outer);

    // Controls, by their design names.
    QWidget* client = nullptr;  // the client area below the menu bar
    Bevel* Bevel1 = nullptr;
    OneBased<HeroButton*, kHeroCount> SpeedButtons{};  // SpeedButton1 .. SpeedButton24
    QButtonGroup* HeroGroup = nullptr;
    GroupBox* GroupBox1 = nullptr;
    GroupBox* GroupBox2 = nullptr;
    OneBased<QLabel*, 13> Labels{};  // Label1 .. Label13
    // The labels the calculator writes; the others are captions.
    static constexpr int32_t kRaceLabel = 5, kDamageLabel = 6, kArmorLabel = 7;
    // The captions of the level field and of the primary attribute's icons.
    static constexpr int32_t kLevelCaption = 2, kPrimaryCaption = 8;
    // The figure each other caption names, by the caption's design number:
    // the caption labels the figure's field for screen readers, and the
    // page's copy writes the two side by side.
    struct CaptionedFigure {
        int32_t Caption;
        std::variant<TextSlot, NumberSlot> Figure;
    };
    static constexpr std::array<CaptionedFigure, 8> kCaptionedFigures{{
        {1, TextSlot::Label5Caption}, {3, TextSlot::Label6Caption}, {4, TextSlot::Label7Caption},
        {9, NumberSlot::SpinEdit2Value}, {10, NumberSlot::SpinEdit3Value}, {11, NumberSlot::SpinEdit4Value},
        {12, TextSlot::Edit1Text}, {13, TextSlot::Edit2Text},
    }};
    OneBased<PictureBox*, 5> Images{};  // Image1 .. Image5
    // The attack and armor types, then the three primary attributes.
    static constexpr int32_t kAttackImage = 1, kArmorImage = 2, kStrengthImage = 3, kAgilityImage = 4,
                             kIntelligenceImage = 5;
    // Image3 to Image5, one picture to screen readers.
    PictureStack* PrimaryIcon = nullptr;
    // Tells screen readers of a newly chosen hero.
    Notice* HeroNotice = nullptr;
    OneBased<SpinField*, kSpinEditCount> SpinEdits{};  // SpinEdit1 .. SpinEdit4
    static constexpr int32_t kLevelSpinEdit = 1, kStrengthSpinEdit = 2, kAgilitySpinEdit = 3,
                             kIntelligenceSpinEdit = 4;
    DisplayField* Edit1 = nullptr;
    DisplayField* Edit2 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* About1 = nullptr;

    QLabel* Label(int32_t n) const { return Labels[n]; }
    PictureBox* Image(int32_t n) const { return Images[n]; }
    SpinField* SpinEdit(int32_t n) const { return SpinEdits[n]; }
    HeroButton* SpeedButton(int32_t n) const { return SpeedButtons[n]; }

public slots:
    void FormActivate();
    void SpinEdit1Change();
    void SpeedButtonClick(int N);  // one handler for the 24 hero buttons
    void Image1Click();
    void Image2Click();
    void Exit1Click();
    void About1Click();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Centre();
    void BuildHeroGrid();
    void BuildGroupBox1();
    void BuildGroupBox2();
    void BuildMenu();
    void LabelFields();
    // The field that shows a figure.
    QWidget* FieldOf(std::variant<TextSlot, NumberSlot> figure) const;
    GroupBox* MakeGroupBox(const QString& name, int x, const QString& title);
    void BuildLabels();
    void FitToText(int32_t label);
    void FitReviewToTexts();
    void DescribeLevelField(const QString& hero);

    bool framedCentre_ = false;
    DisplaySlots* mirror_ = nullptr;

    Calculator core_{*this};
};

}  // namespace vellmar::ui

#endif
