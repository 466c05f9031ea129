#include "ui/web/page_mirror.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <variant>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "core/hero.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"

namespace vellmar::ui {

namespace {

using emscripten::val;

// The one copy the page's controls reach: there is one main window.
PageMirror* current = nullptr;

// Calls vellmarPage.<function>(argument) if the page has the bridge (a page
// of its own may host the program without it).
void CallPage(const char* function, const val& argument)
{
    const val page = val::global("vellmarPage");
    if (!page.isUndefined() && !page[function].isUndefined()) page.call<void>(function, argument);
}

val Strings(const QStringList& texts)
{
    val list = val::array();
    for (const QString& text : texts) list.call<void>("push", text.toStdString());
    return list;
}

// A text of the window as the copy writes it, to be heard: speech drops
// signs (Orca in a live region drops them all), so those that carry meaning
// become words, "21 to 27" for "21 - 27", "17 percent" for "17%", and a
// caption's colon and the brackets go.
QString Heard(const QString& text)
{
    static const QRegularExpression range(QStringLiteral("(\\d) - (\\d)"));
    static const QRegularExpression percent(QStringLiteral("(\\d)%"));
    static const QRegularExpression brackets(QStringLiteral("[()]"));
    static const QRegularExpression colon(QStringLiteral(":(\\s|$)"));
    QString heard = text;
    heard.replace(range, QStringLiteral("\\1 to \\2"));
    heard.replace(percent, QStringLiteral("\\1 percent"));
    heard.remove(brackets);
    heard.replace(colon, QStringLiteral("\\1"));
    return heard.simplified();
}

// A hint's lines as the copy writes them: one line each, the list marks
// ("- Each point ...") and the indent of a heading line left out.
QStringList HintLines(std::string_view hint)
{
    static const QRegularExpression mark(QStringLiteral("^-\\s+"));
    QStringList lines;
    for (QString line : SlotText(hint).split(QLatin1Char(kHintLineBreak))) {
        line = Heard(line.trimmed().remove(mark));
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

// A group box's title without the blanks it stands between (" Statistics ").
QString Title(const QString& title) { return title.trimmed(); }

void ChooseHeroFromPage(int n)
{
    if (current) current->ChooseHero(n);
}

void PressAboutOkFromPage()
{
    if (current) current->PressAboutOk();
}

void MenuCommandFromPage(int n)
{
    if (current) current->MenuCommand(n);
}

}  // namespace

EMSCRIPTEN_BINDINGS(vellmar_page_copy)
{
    emscripten::function("vellmarChooseHero", &ChooseHeroFromPage);
    emscripten::function("vellmarPressAboutOk", &PressAboutOkFromPage);
    emscripten::function("vellmarMenuCommand", &MenuCommandFromPage);
}

PageMirror::PageMirror(TForm1& window) : window_(window)
{
    current = this;
    window_.MirrorTo(this);
    // Connected after the window's own handler: runs once the hero is shown.
    connect(window_.HeroGroup, &QButtonGroup::idClicked, this, [this] { heroChosen_ = true; });
    // About windows come and go: each new one is seen as it is shown.
    qApp->installEventFilter(this);

    val commands = val::object();
    commands.set("chooseHero", val::module_property("vellmarChooseHero"));
    commands.set("pressAboutOk", val::module_property("vellmarPressAboutOk"));
    commands.set("menuCommand", val::module_property("vellmarMenuCommand"));
    CallPage("connect", commands);
}

PageMirror::~PageMirror()
{
    window_.MirrorTo(nullptr);
    if (current == this) current = nullptr;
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

void PageMirror::ChooseHero(int32_t n)
{
    if (n < 1 || n > kHeroCount || QApplication::activeModalWidget()) return;
    HeroButton* button = window_.SpeedButton(n);
    if (button->isEnabled()) button->click();
}

std::array<QAction*, 2> PageMirror::MenuCommands() const
{
    return {window_.Exit1, window_.About1};
}

void PageMirror::MenuCommand(int32_t n)
{
    const auto commands = MenuCommands();
    if (n < 1 || n > std::ssize(commands) || QApplication::activeModalWidget()) return;
    QAction* command = commands[static_cast<std::size_t>(n - 1)];
    if (command->isEnabled()) command->trigger();
}

void PageMirror::PressAboutOk()
{
    if (about_ && about_->BitBtn1) about_->BitBtn1->click();
}

bool PageMirror::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide) {
        if (auto* about = qobject_cast<TForm2*>(watched)) {
            if (type == QEvent::Show) {
                about_ = about;
                PublishAbout();
            } else if (about == about_) {
                about_ = nullptr;
                PublishAbout();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void PageMirror::Changed()
{
    // A hero's figures come as a dozen writes: the page gets them at once,
    // so a screen reader hears of one change.
    if (std::exchange(pending_, true)) return;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        Publish();
    });
}

int32_t PageMirror::ShownLevel() const
{
    // The level of the hero whose figures stand in the window: the level
    // field may hold a text that reads outside 1 to 10 meanwhile.
    const Calculator& core = window_.Core();
    if (core.CurrentHero >= 1 && core.CurrentHero <= kHeroCount) return core.Heroes[core.CurrentHero].Level;
    return window_.SpinEdit1Value();
}

QString PageMirror::HeroLine() const
{
    return QStringLiteral("%1, level %2").arg(Title(SlotText(shown_.Text(TextSlot::GroupBox1Caption))))
        .arg(ShownLevel());
}

void PageMirror::Publish()
{
    const auto caption = [this](int32_t label) { return Heard(window_.Label(label)->text()); };
    const auto line = [&](int32_t label, const QString& value) {
        return caption(label) + QLatin1Char(' ') + Heard(value);
    };
    const auto text = [this](TextSlot slot) { return SlotText(shown_.Text(slot)); };
    // A caption with the figure it names, as the window pairs them.
    const auto figure = [&](int32_t label) {
        // (The browser build's standard library has no std::ranges::find.)
        const auto pair = std::find_if(TForm1::kCaptionedFigures.begin(), TForm1::kCaptionedFigures.end(),
                                       [label](const auto& p) { return p.Caption == label; });
        const auto* number = std::get_if<NumberSlot>(&pair->Figure);
        return line(label, number ? QString::number(shown_.SpinEdit(SpinEditOf(*number).SpinEdit).Value())
                                  : text(std::get<TextSlot>(pair->Figure)));
    };
    const QString hero = Title(text(TextSlot::GroupBox1Caption));
    const int32_t level = ShownLevel();

    // The hero's group, top to bottom, each icon's hint after the figure it
    // stands beside.
    QStringList first;
    first << figure(1) << line(TForm1::kLevelCaption, QString::number(level)) << figure(3)
          << HintLines(shown_.Text(TextSlot::Image1Hint)) << figure(4) << HintLines(shown_.Text(TextSlot::Image2Hint));
    // The primary attribute is the icon shown; its hint's first line names it.
    const std::pair<FlagSlot, TextSlot> primaries[] = {
        {FlagSlot::Image3Visible, TextSlot::Image3Hint},
        {FlagSlot::Image4Visible, TextSlot::Image4Hint},
        {FlagSlot::Image5Visible, TextSlot::Image5Hint},
    };
    for (const auto& [flag, hint] : primaries) {
        if (!shown_.Flag(flag)) continue;
        QStringList lines = HintLines(shown_.Text(hint));
        if (lines.isEmpty()) continue;
        first << line(TForm1::kPrimaryCaption, lines.takeFirst()) << lines;
    }
    QStringList second;
    second << figure(9) << figure(10) << figure(11) << figure(12) << figure(13);

    val groups = val::array();
    for (const auto& [title, lines] : {std::pair{hero, first}, std::pair{Title(window_.GroupBox2->title()), second}}) {
        val group = val::object();
        group.set("title", title.toStdString());
        group.set("lines", Strings(lines));
        groups.call<void>("push", group);
    }
    val heroes = val::array();
    for (int32_t n = 1; n <= kHeroCount; ++n) {
        val button = val::object();
        button.set("name", std::string(RosterTable()[n].Name));
        button.set("pressed", window_.SpeedButton(n)->isChecked());
        heroes.call<void>("push", button);
    }
    val menu = val::array();
    for (const QAction* command : MenuCommands()) menu.call<void>("push", command->text().toStdString());
    val copy = val::object();
    copy.set("heroes", heroes);
    copy.set("menu", menu);
    copy.set("groups", groups);
    CallPage("mirror", copy);

    // One short line per change: the hero when one is chosen (the same one
    // again too, which takes it back to level 1), else the level. The first
    // names the program too, which has started: a screen reader may not
    // have said so, when the canvas took the keyboard as the page loaded.
    const bool chosen = std::exchange(heroChosen_, false) || hero != heardHero_;
    QString heard = chosen ? HeroLine() : QStringLiteral("Level %1").arg(level);
    if (heardHero_.isEmpty()) heard = kApplicationTitle + QStringLiteral(", ") + heard;
    heardHero_ = hero;
    CallPage("announce", val(heard.toStdString()));
}

void PageMirror::PublishAbout()
{
    if (!about_ || !about_->GroupBox1) {
        CallPage("about", val::null());
        // Back in the main window, as the focus comes back to its level field.
        CallPage("announce", val(HeroLine().toStdString()));
        return;
    }
    // Its labels top to bottom, the two links with what they open.
    QList<QLabel*> labels(about_->Labels.begin(), about_->Labels.end());
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    val lines = val::array();
    // A sentence each, however the label ends.
    const auto sentence = [](const QString& text) {
        static const QRegularExpression ended(QStringLiteral("[.!?]$"));
        return text.contains(ended) ? text : text + QLatin1Char('.');
    };
    QStringList heard{about_->windowTitle() + QStringLiteral(" dialog.")};
    for (const QLabel* label : labels) {
        val line = val::object();
        line.set("text", label->text().toStdString());
        if (label == about_->Label(2)) line.set("href", TForm2::WebSite().toString().toStdString());
        if (label == about_->Label(4)) line.set("href", TForm2::MailLink().toString().toStdString());
        lines.call<void>("push", line);
        heard << sentence(label->text());
    }
    heard << about_->BitBtn1->text() + QStringLiteral(" button");
    val dialog = val::object();
    dialog.set("title", about_->windowTitle().toStdString());
    dialog.set("lines", lines);
    dialog.set("button", about_->BitBtn1->text().toStdString());
    CallPage("about", dialog);
    // Heard as a desktop screen reader reads a window that opens: its title,
    // its texts, the button with the focus.
    CallPage("announce", val(heard.join(QLatin1Char(' ')).toStdString()));
}

}  // namespace vellmar::ui
