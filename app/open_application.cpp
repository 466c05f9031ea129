#include "app/open_application.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/quoted.h"
#include "core/version.h"

// X11 and Wayland desktops: where a display may be missing or another
// platform than X11 be chosen.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM) && !defined(Q_OS_ANDROID)
#define VELLMAR_FREEDESKTOP 1
#endif

namespace vellmar::app {

namespace {

// The command line Qt sees; it lives as long as the application.
struct QtCommandLine {
    std::vector<std::string> words;
    std::vector<char*> pointers;
    int count = 0;

    explicit QtCommandLine(const char* program)
    {
        words.emplace_back(program ? program : kProgramName);
#ifdef VELLMAR_FREEDESKTOP
        // Qt would take Wayland first where both are there. The user's own
        // choice, QT_QPA_PLATFORM, stands.
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            words.insert(words.end(), {"-platform", "xcb"});
#endif
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        count = static_cast<int>(words.size());
    }
};

#ifdef VELLMAR_FREEDESKTOP

std::string Environment(const char* name) { return qgetenv(name).toStdString(); }

// Why the platforms Qt tried could not open, from what it was asked for and
// the plugins its report names as installed.
std::string NoDisplayLine(const QString& report)
{
    QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    const bool fromEnvironment = !asked.isEmpty();
    if (!fromEnvironment) {
        // Qt's own order when DISPLAY is empty (with it, X11 was asked for).
        asked = "xcb";
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
            asked = "wayland;xcb";
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) asked = "xcb";
    }
    QStringList installed;
    const QString listed = QStringLiteral("Available platform plugins are: ");
    if (const qsizetype at = report.indexOf(listed); at >= 0) {
        QString names = report.mid(at + listed.size()).trimmed();
        if (names.endsWith(QLatin1Char('.'))) names.chop(1);
        installed = names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    }

    std::vector<std::string> reasons;
    for (const QByteArray& entry : asked.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed().toLower();
        if (name.isEmpty()) continue;
        if (!installed.contains(QString::fromLatin1(name))) {
            reasons.push_back("no Qt platform plugin " + Quoted(name.toStdString()) +
                              (fromEnvironment ? " (QT_QPA_PLATFORM)" : ""));
        } else if (name == "xcb") {
            const std::string display = Environment("DISPLAY");
            reasons.push_back(display.empty() ? "DISPLAY is not set" : "tried the X display " + Quoted(display));
        } else if (name.startsWith("wayland")) {
            const std::string display = Environment("WAYLAND_DISPLAY");
            reasons.push_back("tried the Wayland display " + Quoted(display.empty() ? "wayland-0" : display));
        } else {
            reasons.push_back("the platform " + Quoted(name.toStdString()) + " did not start");
        }
    }
    std::string line = std::string(kProgramName) + ": no display could be opened";
    for (std::size_t i = 0; i < reasons.size(); ++i) line += (i == 0 ? ": " : "; ") + reasons[i];
    return line + '\n';
}

// While the application is made, Qt's messages are held back: if the
// platform cannot start they would be a page of advice that does not apply,
// ending in an abort. Otherwise they go out as they would have.
class PlatformStartWatch {
public:
    PlatformStartWatch() { previous_ = qInstallMessageHandler(&PlatformStartWatch::Hold); }
    ~PlatformStartWatch()
    {
        qInstallMessageHandler(previous_);
        Release();
    }
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

private:
    struct Message {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Message> held_;

    static void Release()
    {
        for (const Message& m : std::exchange(held_, {})) {
            const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
            previous_(m.type, context, m.text);
        }
    }

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg && text.contains(QLatin1String("Qt platform plugin"))) {
            std::fputs(NoDisplayLine(text).c_str(), stderr);
            std::fflush(stderr);
            // Mid-construction: no destructor of Qt's may run now.
            std::_Exit(1);
        }
        const auto copy = [](const char* s) { return std::string(s ? s : ""); };
        held_.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                         context.line, text});
        // Any other fatal message ends the process as Qt ends it, after
        // what came before it.
        if (type == QtFatalMsg) {
            Message fatal = held_.back();
            held_.pop_back();
            Release();
            const QMessageLogContext last(fatal.file.c_str(), fatal.line, fatal.function.c_str(),
                                          fatal.category.c_str());
            previous_(fatal.type, last, fatal.text);
        }
    }
};

#else

struct PlatformStartWatch {};

#endif

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int argc, char** argv)
{
    static QtCommandLine commandLine(argc > 0 ? argv[0] : nullptr);
    [[maybe_unused]] const PlatformStartWatch watch{};
    return std::make_unique<QApplication>(commandLine.count, commandLine.pointers.data());
}

}  // namespace vellmar::app
