#include "ui/web/page_mirror.h"

#include <utility>
#include <vector>

#include <QTimer>
#include <emscripten/val.h>

#include "ui/forms/form1.h"

namespace vellmar::ui {

namespace {


// The hints' line breaks become a sentence break in the copy.
QString OneLine(std::string_view hint)
{
    QString text = SlotText(hint).trimmed();
    text.replace(QLatin1Char(kHintLineBreak), QStringLiteral("; "));
    return text;
}

}  // namespace

PageMirror::PageMirror(TForm1& window) : window_(window)
{
    window_.MirrorTo(this);
}

PageMirror::~PageMirror()
{
    window_.MirrorTo(nullptr);
}

void PageMirror::Write(TextSlot slot, std::string_view text)
{
    shown_.Write(slot, text);
    Changed();
}

void PageMirror::Write(FlagSlot slot, bool on)
{
    shown_.Write(slot, on);
    Changed();
}

void PageMirror::Write(NumberSlot slot, int32_t value)
{
    shown_.Write(slot, value);
    Changed();
}

int32_t PageMirror::SpinEdit1Value()
{
    return window_.SpinEdit1Value();
}

void PageMirror::Changed()
{
    // A hero's figures come as a dozen writes: the page gets them at once,
    // so a screen reader announces one change.
    if (std::exchange(pending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        Publish();
    });
}

void PageMirror::Publish()
{
    using emscripten::val;
    std::vector<std::pair<QString, QString>> rows;
    const auto caption = [this](int32_t label) { return window_.Label(label)->text(); };
    const auto number = [this](NumberSlot slot) {
        return QString::number(shown_.SpinEdit(SpinEditOf(slot).SpinEdit).Value());
    };

    rows.emplace_back(QStringLiteral("Hero:"), SlotText(shown_.Text(TextSlot::GroupBox1Caption)).trimmed());
    rows.emplace_back(caption(1), SlotText(shown_.Text(TextSlot::Label5Caption)));
    rows.emplace_back(caption(2), window_.SpinEdit(TForm1::kLevelSpinEdit)->text());
    rows.emplace_back(caption(3), SlotText(shown_.Text(TextSlot::Label6Caption)));
    rows.emplace_back(caption(4), SlotText(shown_.Text(TextSlot::Label7Caption)));
    // The type icons' hints name themselves ("Attack Type: Hero; ...").
    rows.emplace_back(QString(), OneLine(shown_.Text(TextSlot::Image1Hint)));
    rows.emplace_back(QString(), OneLine(shown_.Text(TextSlot::Image2Hint)));
    const std::pair<FlagSlot, int32_t> primaries[] = {
        {FlagSlot::Image3Visible, TForm1::kStrengthImage},
        {FlagSlot::Image4Visible, TForm1::kAgilityImage},
        {FlagSlot::Image5Visible, TForm1::kIntelligenceImage},
    };
    for (const auto& [flag, image] : primaries)
        if (shown_.Flag(flag))
            rows.emplace_back(caption(8), window_.Image(image)->accessibleName().section(QStringLiteral(", "), 1));
    rows.emplace_back(caption(9), number(NumberSlot::SpinEdit2Value));
    rows.emplace_back(caption(10), number(NumberSlot::SpinEdit3Value));
    rows.emplace_back(caption(11), number(NumberSlot::SpinEdit4Value));
    rows.emplace_back(caption(12), SlotText(shown_.Text(TextSlot::Edit1Text)));
    rows.emplace_back(caption(13), SlotText(shown_.Text(TextSlot::Edit2Text)));

    val list = val::array();
    for (const auto& [name, value] : rows) {
        val row = val::object();
        row.set("caption", name.toStdString());
        row.set("value", value.toStdString());
        list.call<void>("push", row);
    }
    const val page = val::global("vellmarPage");
    if (!page.isUndefined()) page.call<void>("mirror", list);
}

}  // namespace vellmar::ui
